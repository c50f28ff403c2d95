/*
 * Keeps the friend list: FriendList holds the rows in order and shares its records with
 * GameData::MyFriends. InitList and the name search refill and sort it, while RefreshList only
 * redraws the rows that are there. Other code reads FriendList by index, so an index is good only
 * until the next refill. Pushes, a reconnection and finished requests all end in one of these two,
 * a rebuild or a redraw.
 */
#include "ui/social/friends/FriendsUIMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/RecycledList.h"
#include "engine/ui/controls/TextInput.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/FriendState.h"

#include <algorithm>

REGISTER(FriendsUIMgr);

namespace {

// Sent in place of a friend's id to give gold to all friends at once.
constexpr int64_t AllFriends = -1;

} // namespace

void FriendsUIMgr::OnCreate() {
    Ins = this;
    Presence::Friends.Enter(this);
    Presence::Friends.CheckBtnDot.Join(this, &FriendsUIMgr::CheckBtnDot);
    Presence::Friends.RefreshList.Join(this, &FriendsUIMgr::RefreshList);
    MaxNum = CfgMgr::Settings<Config::game_config>()->friend_max_num();
    MainClient::Ins->OnNewFriend.Join(this, &FriendsUIMgr::OnMsgNewFriend);
    MainClient::Ins->OnFriendStateChange.Join(this, &FriendsUIMgr::OnMsgFriendStateChange);
    MainClient::Ins->ReconnectEndCallback.Join(this, &FriendsUIMgr::OnReconnected);
}

void FriendsUIMgr::OnDestroy() {
    Ins = nullptr;
}

void FriendsUIMgr::OnEnable() {
    Start(IShow());
    CheckBtnDot();
}

Task<> FriendsUIMgr::IShow() {
    ShowCount();
    // The rows wait for the next frame, while the count, which needs no rows, is shown at once.
    co_await NextFrame();
    InitList();
}

void FriendsUIMgr::ShowCount() {
    FriendsNum->SetText(fmt::format("{}/{}", GameData::MyFriends.size(), MaxNum));
}

void FriendsUIMgr::SortList() {
    std::ranges::sort(FriendList, FriendState::InOrder());
}

// Takes in every friend, so a name filter in force is dropped.
void FriendsUIMgr::InitList() {
    // Read before the rebuild and handed back to Show, so the player keeps his place in the list.
    const int first = ListView->FirstVisible();
    FriendList.clear();
    for (const auto& [id, companion] : GameData::MyFriends) {
        FriendList.push_back(companion);
    }
    SortList();
    NoText->Show("[[no_has_friends]]", {});
    // Switches the label's parent, so what surrounds the text appears and goes with it.
    NoText->GetNode()->Parent()->SetActive(FriendList.empty());
    ListView->Show(static_cast<int>(FriendList.size()), first);
    ShowCount();
    CheckQuickSendGoldBtnEnable();
}

void FriendsUIMgr::RefreshList() {
    // A hidden list needs no redraw, as OnEnable builds it anew.
    if (!GetNode()->Active()) {
        return;
    }
    ListView->RefreshCells();
    CheckQuickSendGoldBtnEnable();
}

void FriendsUIMgr::CheckBtnDot() {
    Dot->SetActive(!GameData::ApplyMakeFriendsList.empty());
}

void FriendsUIMgr::CheckQuickSendGoldBtnEnable() {
    // One shown friend still without gold is enough to enable the button; with no rows it is off.
    Btn->SetInteractable(std::ranges::any_of(FriendList, [](const auto& f) { return !f->isSendedGold; }));
}

void FriendsUIMgr::SearchFriendByName() {
    Audio::Play(SoundMgr::ButtonOn);
    const std::string& wanted = input->GetText();
    FriendList.clear();
    for (const auto& [id, companion] : GameData::MyFriends) {
        // An empty filter is found in every name, so it brings back the full list. Upper and lower
        // case count as different.
        if (companion->name.find(wanted) != std::string::npos) {
            FriendList.push_back(companion);
        }
    }
    SortList();
    // With an empty filter, no rows means no friends at all; otherwise it means that no name
    // matched.
    NoText->Show(wanted.empty() ? "[[no_has_friends]]" : "[[no_has_one]]", {});
    NoText->GetNode()->Parent()->SetActive(FriendList.empty());
    ListView->Show(static_cast<int>(FriendList.size()));
}

void FriendsUIMgr::ShowApplyList() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowDialog("ApplyMakeFriendsDialog");
}

void FriendsUIMgr::QuickSendGold() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IQuickSendGold());
}

Task<> FriendsUIMgr::IQuickSendGold() {
    const LoadingGuard loading;
    if (co_await MainClient::Ins->SendGold(AllFriends)) {
        // The rows and the button for all both depend on who has been sent gold, and RefreshList
        // updates the two together.
        RefreshList();
        MenuMgr::Ins->ShowTips("[[send_gold_tips]]");
    }
}

void FriendsUIMgr::OnMsgNewFriend(const Msg::Friend&) {
    // If hidden, the list is left alone until OnEnable builds it.
    if (GetNode()->Active()) {
        InitList();
    }
}

void FriendsUIMgr::OnMsgFriendStateChange(const Msg::NotifyFriendStateChange& change) {
    // The record is shared with MyFriends, so the new state counts there too. The rows aren't
    // sorted again: a friend who enters a battle keeps his place until the next refill.
    const auto shown = std::ranges::find(FriendList, change.friendid(), &MyFriend::id);
    if (shown != FriendList.end()) {
        (*shown)->state = change.state();
    }
    RefreshList();
}

void FriendsUIMgr::OnReconnected(bool success, const std::string&) {
    // The friends were fetched anew, so the rows hold records that are gone.
    if (success && GetNode()->Active()) {
        InitList();
    }
}
