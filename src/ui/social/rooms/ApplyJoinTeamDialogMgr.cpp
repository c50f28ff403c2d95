/*
 * Puts one player's wish to join before the host and, on the button, sends that player an
 * invitation. Init must run before Invite, because it stores the id that the request carries. On
 * destruction the dialog calls the room screen's ShowApplyJoinTeamBattleDialog, if that screen
 * still exists.
 */
#include "ui/social/rooms/ApplyJoinTeamDialogMgr.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/social/rooms/RoomTips.h"
#include "ui/social/rooms/TeamBattleMgr.h"

REGISTER(ApplyJoinTeamDialogMgr);

void ApplyJoinTeamDialogMgr::OnCreate() {
    Ins = this;
}

void ApplyJoinTeamDialogMgr::OnDestroy() {
    Ins = nullptr;
    if (TeamBattleMgr::Ins) {
        TeamBattleMgr::Ins->ShowApplyJoinTeamBattleDialog();
    }
}

void ApplyJoinTeamDialogMgr::Init(int64_t playerId, const std::string& playerName) {
    PlayerId = playerId;
    Content->Show("[[apply_join_content]]", {Markup::Literal(playerName)});
}

void ApplyJoinTeamDialogMgr::Invite() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IInviteJoinTeamBattleRoom());
}

Task<> ApplyJoinTeamDialogMgr::IInviteJoinTeamBattleRoom() {
    {
        const LoadingGuard loading;
        // Any refusal is told as a tip here, and the dialog closes whatever the answer was.
        RoomTips::Tell(co_await MainClient::Ins->InviteJoinTeamBattleRoom(PlayerId));
    }
    CloseAnim("");
}
