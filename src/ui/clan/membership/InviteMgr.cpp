/*
 * Fetches the candidates at each enabling and each refresh, then shows them with their invited
 * flags cleared.
 */
#include "ui/clan/membership/InviteMgr.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/RecycledList.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"

REGISTER(InviteMgr);

void InviteMgr::OnCreate() {
    Ins = this;
}

void InviteMgr::OnEnable() {
    Start(IInit());
}

void InviteMgr::Refresh() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IInit());
}

Task<> InviteMgr::IInit() {
    {
        const LoadingGuard loading;
        co_await MainClient::Ins->GetClanInviteList();
    }
    // Done before the list is shown, because rows read the flags by index as they are bound.
    Invited.assign(GameData::InvitePlayers.size(), false);
    InitList();
}

void InviteMgr::InitList() {
    ListView->Show(static_cast<int>(GameData::InvitePlayers.size()));
}
