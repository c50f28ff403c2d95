/*
 * Searches for players by name and lists the answer. Opening the tab or resetting it clears the
 * input and searches with an empty name. Each answer replaces the players and the marks of who was
 * asked, which the rows read.
 */
#include "ui/social/friends/MakeFriendsUIMgr.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/RecycledList.h"
#include "engine/ui/controls/TextInput.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/widgets/FriendState.h"

#include <algorithm>

REGISTER(MakeFriendsUIMgr);

void MakeFriendsUIMgr::OnCreate() {
    Ins = this;
}

void MakeFriendsUIMgr::OnDestroy() {
    Ins = nullptr;
}

void MakeFriendsUIMgr::OnEnable() {
    InitList();
}

void MakeFriendsUIMgr::InitList() {
    input->SetText("");
    Start(ISearch(""));
}

void MakeFriendsUIMgr::Search() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(ISearch(input->GetText()));
}

void MakeFriendsUIMgr::Research() {
    Audio::Play(SoundMgr::ButtonOn);
    InitList();
}

void MakeFriendsUIMgr::RefreshList() {
    ListView->RefreshCells();
}

// Takes the name by value, as the coroutine outlives the caller's text.
Task<> MakeFriendsUIMgr::ISearch(std::string name) {
    const LoadingGuard loading;
    const Msg::SearchFriendsA answer = co_await MainClient::Ins->SearchFriends(name);
    // Cleared only once the answer is here, so the old rows keep their data during the wait.
    FriendList.clear();
    // A new search forgets who was asked, so the buttons come back.
    HasDeal.clear();
    for (const Msg::Friend& player : answer.friends()) {
        FriendList.push_back(MyFriend::ParseFrom(player));
        HasDeal[player.id()] = false;
    }
    std::ranges::sort(FriendList, FriendState::InOrder());
    NoText->SetActive(FriendList.empty());
    ListView->Show(static_cast<int>(FriendList.size()));
}
