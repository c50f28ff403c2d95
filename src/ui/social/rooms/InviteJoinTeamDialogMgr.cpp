/*
 * Offers a player one invitation into a team room. Init stores the room's id, and Agree sends it
 * to the server; success switches to the room, and a refusal is told as a tip. Closing without
 * agreeing makes the menu run ShowInviteJoinTeamBattleDialog again.
 */
#include "ui/social/rooms/InviteJoinTeamDialogMgr.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/rooms/RoomTips.h"

REGISTER(InviteJoinTeamDialogMgr);

void InviteJoinTeamDialogMgr::OnCreate() {
    Ins = this;
}

void InviteJoinTeamDialogMgr::OnDestroy() {
    Ins = nullptr;
    if (MenuMgr::Ins && !IsAgree) {
        MenuMgr::Ins->ShowInviteJoinTeamBattleDialog();
    }
}

void InviteJoinTeamDialogMgr::Init(int64_t roomId, const std::string& playerName) {
    RoomId = roomId;
    Content->Show("[[invite_join_content]]", {Markup::Literal(playerName)});
}

void InviteJoinTeamDialogMgr::Agree() {
    Audio::Play(SoundMgr::ButtonOn);
    // Set on the press and not on success, so OnDestroy leaves the menu's invitation dialog alone
    // even when the join is refused.
    IsAgree = true;
    Start(IJoinTeamBattleRoom());
}

Task<> InviteJoinTeamDialogMgr::IJoinTeamBattleRoom() {
    Msg::JoinTeamBattleRoomA answer;
    {
        const LoadingGuard loading;
        answer = co_await MainClient::Ins->JoinTeamBattle(RoomId);
    }
    if (answer.rlt() == Msg::JoinTeamBattleRoomA::Success) {
        MenuMgr::Ins->ChangeToTeamBattle(answer, RoomId);
    } else {
        RoomTips::Tell(answer.rlt());
    }
    CloseAnim("");
}
