/*
 * Runs a private chat with one friend at a time, beside a list of all friends. The choice is held
 * as a friend id and not as an index, because the list in FriendsUIMgr can be rebuilt and its
 * places shift. Choosing a friend loads his stored lines; lines that arrive later are appended one
 * by one. Other pushes only redraw or rebuild the list of friends.
 */
#include "ui/social/chat/FriendChatMgr.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/audio/Audio.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/controls/RecycledList.h"
#include "engine/ui/controls/TextInput.h"
#include "net/MainClient.h"
#include "rules/ChatRecord.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/social/friends/FriendsUIMgr.h"
#include "ui/widgets/ChatLineView.h"
#include "ui/widgets/ChatList.h"

#include <algorithm>

REGISTER(FriendChatMgr);

namespace {

constexpr int RowsBelowChosen = 5;

} // namespace

void FriendChatMgr::OnCreate() {
    Ins = this;
    Presence::FriendChat.Enter(this);
    MainClient::Ins->OnNewFriend.Join(this, &FriendChatMgr::OnMsgNewFriend);
    MainClient::Ins->OnFriendChat.Join(this, &FriendChatMgr::OnMsgChat);
    MainClient::Ins->OnFriendStateChange.Join(this, &FriendChatMgr::OnMsgFriendStateChange);
    MainClient::Ins->ReconnectEndCallback.Join(this, &FriendChatMgr::OnReconnected);
}

void FriendChatMgr::OnDestroy() {
    Ins = nullptr;
    // Chats opened here have marked lines as looked at, so the friend list behind must redraw its
    // marks.
    if (FriendsUIMgr::Ins) {
        FriendsUIMgr::Ins->RefreshList();
    }
}

int FriendChatMgr::CurIndex() const {
    if (!FriendsUIMgr::Ins) {
        return -1;
    }
    const auto& friends = FriendsUIMgr::Ins->FriendList;
    const auto chosen = std::ranges::find(friends, CurFriendId, &MyFriend::id);
    return chosen == friends.end() ? -1 : static_cast<int>(chosen - friends.begin());
}

void FriendChatMgr::SetCurIndex(int index, bool needInit) {
    // Needs FriendsUIMgr to exist and an index within its list; `at` throws otherwise.
    const Shared<MyFriend> chosen = FriendsUIMgr::Ins->FriendList.at(index);
    CurFriendId = chosen->id;
    Presence::FriendChat.FriendId = CurFriendId;
    Input->SetText("");
    Title->Show("[[friend_chat_title]]", {Markup::Literal(chosen->name)});
    GameData::SaveFriendMessageLooked(CurFriendId);
    ReloadList();
    if (needInit) {
        InitList();
    }
}

void FriendChatMgr::InitList() {
    const int count = FriendsUIMgr::Ins ? static_cast<int>(FriendsUIMgr::Ins->FriendList.size()) : 0;
    // A chosen friend who is no longer listed gives -1, which becomes the first row.
    const int chosen = std::max(CurIndex(), 0);
    // The chosen friend goes to the top unless he is near the end. With 20 friends and row 10
    // chosen, the list starts at 10; with row 17 chosen only 3 rows are left, so it starts at 14.
    // With 4 friends it starts at 0.
    const int first = count - chosen <= RowsBelowChosen ? std::max(count - RowsBelowChosen - 1, 0) : chosen;
    ListView->Show(count, first);
}

void FriendChatMgr::RefrehList() {
    ListView->RefreshCells();
}

void FriendChatMgr::ReloadList() {
    const Shared<MyFriend> chosen = GameData::MyFriends.ValueOr(CurFriendId);
    if (!chosen) {
        Lines->Clear();
        return;
    }
    std::vector<Shared<MyFriendChat>> lines = chosen->chatList;
    // Sorts a copy, so the record keeps its own order. Lines sent at the same moment go by id,
    // which keeps their order the same at each reload.
    std::ranges::sort(lines, [](const auto& a, const auto& b) {
        return a->sendAt != b->sendAt ? a->sendAt < b->sendAt : a->id < b->id;
    });
    // The callback holds its own copy of the lines, so it doesn't lean on this method's local.
    Lines->Rebuild(static_cast<int>(lines.size()),
                   [lines](ChatLineView& view, int index) { ShowLine(view, *lines.at(index)); });
}

void FriendChatMgr::ShowLine(ChatLineView& view, const MyFriendChat& line) {
    const std::optional<ChatRecord> record = ChatRecord::ParseLong(line.msg);
    // A line that can't be parsed is hidden, not shown empty.
    view.GetNode()->SetActive(record.has_value());
    if (record) {
        view.ShowTalk(*record, line.sendAt.UnixSeconds(), GameData::IsMe(line.senderId), line.senderId);
    }
}

void FriendChatMgr::SendMessageBtnOnclick() {
    if (Animationing) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    const std::string content = std::string(Trim(Input->GetText()));
    if (content.empty()) {
        return;
    }
    if (GetNode()->Active()) {
        // The words and the id are parameters, not captures: a coroutine keeps copies of its
        // parameters, while captures would go with the temporary lambda at the first wait.
        Start([](std::string words, std::int64_t to) -> Task<> {
            co_await MainClient::Ins->FriendChatTalk(std::move(words), to);
        }(content, CurFriendId));
    }
    Input->SetText("");
}

void FriendChatMgr::OnMsgChat(const Msg::FriendChat& pushed) {
    // A line of another chat changes only the marks in the friend list.
    if (pushed.friendid() != CurFriendId) {
        RefrehList();
        return;
    }
    GameData::SaveFriendMessageLooked(CurFriendId);
    // A build under way works from a copy taken before this line came, so it is started again
    // instead of being appended to.
    if (Lines->Building()) {
        ReloadList();
        return;
    }
    const Shared<MyFriendChat> line = MyFriendChat::ParseFrom(pushed);
    Lines->Append([line](ChatLineView& view) { ShowLine(view, *line); }, GameData::IsMe(line->senderId));
}

void FriendChatMgr::OnMsgNewFriend(const Msg::Friend&) {
    InitList();
}

void FriendChatMgr::OnMsgFriendStateChange(const Msg::NotifyFriendStateChange&) {
    RefrehList();
}

void FriendChatMgr::OnReconnected(bool success, const std::string&) {
    if (success) {
        InitList();
        ReloadList();
    }
}
