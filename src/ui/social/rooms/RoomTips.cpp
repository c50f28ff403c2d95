/*
 * Turns the server's result codes for team rooms into tips on the screen. The enum type of the
 * answer picks the Tell overload, which hands its own table to TellFrom for the lookup.
 */
#include "ui/social/rooms/RoomTips.h"

#include "ui/menu/root/MenuMgr.h"

#include <map>
#include <string_view>

namespace RoomTips {
namespace {

// A result without an entry shows nothing, so leaving a code out of a table is how it stays
// silent.
template <class Result>
void TellFrom(const std::map<Result, std::string_view>& tips, Result result) {
    if (const auto tip = tips.find(result); tip != tips.end()) {
        MenuMgr::Ins->ShowTips(tip->second);
    }
}

} // namespace

void Tell(Msg::InviteJoinTeamBattleRoomA::Rlt result) {
    using Rlt = Msg::InviteJoinTeamBattleRoomA;
    // Built once, on the first call. The views point at string literals, which live as long as the
    // program.
    static const std::map<Msg::InviteJoinTeamBattleRoomA::Rlt, std::string_view> tips{
        {Rlt::Success, "[[invite_join_team_tips]]"},
        {Rlt::Err_HasJoinTeam, "[[has_join_team_tips]]"},
        {Rlt::Err_HasOff, "[[has_offline_tips]]"},
        {Rlt::Err_Score, "[[score_err_tips]]"},
    };
    TellFrom(tips, result);
}

void Tell(Msg::ApplyJoinTeamBattleRoomA::Rlt result) {
    using Rlt = Msg::ApplyJoinTeamBattleRoomA;
    static const std::map<Msg::ApplyJoinTeamBattleRoomA::Rlt, std::string_view> tips{
        {Rlt::Success, "[[apply_join_team_tips]]"},
        {Rlt::Err_HasDestroy, "[[no_team_tips]]"},
        {Rlt::Err_Full, "[[team_full_tips]]"},
        {Rlt::Err_ClanMatch, "[[clan_team_tips]]"},
    };
    TellFrom(tips, result);
}

void Tell(Msg::JoinTeamBattleRoomA::Rlt result) {
    using Rlt = Msg::JoinTeamBattleRoomA;
    // Success has no entry: InviteJoinTeamDialogMgr opens the room in that case and calls Tell
    // only for other results.
    static const std::map<Msg::JoinTeamBattleRoomA::Rlt, std::string_view> tips{
        {Rlt::Err_HasDestroy, "[[no_team_tips]]"},
        {Rlt::Err_Full, "[[team_full_tips]]"},
        {Rlt::Err_Score, "[[score_err_tips]]"},
    };
    TellFrom(tips, result);
}

} // namespace RoomTips
