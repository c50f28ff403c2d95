/*
 * Shows the waiting friend requests, counted from GameData, where the rows also read their data.
 * The list is built anew when the dialog is enabled and when a request is pushed.
 */
#include "ui/social/friends/ApplyMakeFriendsMgr.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/RecycledList.h"
#include "net/MainClient.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(ApplyMakeFriendsMgr);

void ApplyMakeFriendsMgr::OnCreate() {
    Ins = this;
    MainClient::Ins->OnApplyMakeFriends.Join(this, &ApplyMakeFriendsMgr::OnMsgNotifyApplyMakeFriends);
}

void ApplyMakeFriendsMgr::OnDestroy() {
    Ins = nullptr;
}

void ApplyMakeFriendsMgr::OnEnable() {
    InitList();
}

void ApplyMakeFriendsMgr::InitList() {
    ListView->Show(static_cast<int>(GameData::ApplyMakeFriendsList.size()));
}

// The pushed request itself isn't needed, as the list is counted again.
void ApplyMakeFriendsMgr::OnMsgNotifyApplyMakeFriends(const Msg::ApplyMakeFriendPlayer&) {
    InitList();
}
