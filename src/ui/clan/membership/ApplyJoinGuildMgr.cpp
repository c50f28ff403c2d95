/*
 * Shows the join requests by giving the list the size of GameData::ApplyJoinPlayers, on enabling
 * and on each pushed application; the rows look up their entries by index.
 */
#include "ui/clan/membership/ApplyJoinGuildMgr.h"

#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/RecycledList.h"
#include "net/MainClient.h"

REGISTER(ApplyJoinGuildMgr);

void ApplyJoinGuildMgr::OnCreate() {
    Ins = this;
    Presence::ApplyJoinGuild.Enter(this);
    MainClient::Ins->OnApplyJoinClan.Join(this, &ApplyJoinGuildMgr::OnMsgNotifyApplyJoinClan);
}

void ApplyJoinGuildMgr::OnEnable() {
    InitList();
}

void ApplyJoinGuildMgr::InitList() {
    ListView->Show(static_cast<int>(GameData::ApplyJoinPlayers.size()));
}

// The message is not read, so GameData must already hold the new applicant here.
void ApplyJoinGuildMgr::OnMsgNotifyApplyJoinClan(const Msg::NotifyApplyJoinClan&) {
    InitList();
}
