/*
 * Stores pushed chat lines, friends, friend requests and mails in GameData, then raises the
 * signals for lists and dots, and finally the matching client event. The two battle chats are the
 * exception: their lines are converted and passed on without being stored. A new friend runs
 * through the friend chat path as well, because its greeting is handled as if the friend had sent
 * it.
 */
#include "net/MainClient.h"

#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "data/Presence.h"
#include "data/records/MyClanBattleChat.h"
#include "data/records/MyNotice.h"
#include "data/records/MyTeamBattleChat.h"
#include "engine/core/Log.h"
#include "net/Hotfix.h"

#include <algorithm>

namespace {

void AnnounceMail() {
    const auto notice = MakeShared<MyNotice>();
    notice->msgType = Msg::NT_Email;
    Presence::Menu.AddNotice.Raise(notice);
    Presence::Menu.CheckMailDot.Raise();
}

/// The line with which every new friendship opens. It exists on this client only.
Msg::FriendChat GreetingOf(const Msg::Friend& newFriend) {
    Msg::FriendChat line;
    // A friend with id 1005 gets line id -1005. Negating as unsigned keeps even the smallest
    // 64-bit id free of signed overflow.
    line.set_id(static_cast<int64_t>(-static_cast<uint64_t>(newFriend.id())));
    // With the friend as both sender and companion, the line lands in that friend's chat and
    // counts as unread.
    line.set_senderid(newFriend.id());
    line.set_friendid(newFriend.id());
    line.set_msg(fmt::format("{},{},{},{}", newFriend.avatar(), newFriend.score(), newFriend.name(),
                             LanguagesTool::ConvertKey("new_friend_message")));
    return line;
}

} // namespace

void MainClient::OnWorldChatDo(const Msg::WorldChat& line) {
    PATCH_POINT_CALL(MainClient::OnWorldChatDo, line);
    GameData::WorldChats[line.id()] = MyWorldChat::ParseFrom(line);
    if (GameData::MyPlayerInfo && !GameData::IsMe(line.senderid())) {
        GameData::HasNewWorldMessage = true;
    }
    Presence::MainScene.CheckWorldChatDot.Raise();
    OnWorldChat.Raise(line);
}

void MainClient::OnFriendChatDo(const Msg::FriendChat& line) {
    PATCH_POINT_CALL(MainClient::OnFriendChatDo, line);
    // The lookup uses friendid, not senderid, because the player's own lines may come through here
    // too and belong to the same chat.
    const Shared<MyFriend> companion = GameData::MyFriends.ValueOr(line.friendid());
    if (!companion) {
        Log::Warning("A chat line of player {}, who is no friend, was dropped", line.friendid());
        return;
    }
    companion->chatList.push_back(MyFriendChat::ParseFrom(line));
    // A friend's id is listed once however many lines are unread; the player's own lines do not
    // add it.
    if (!GameData::IsMe(line.senderid()) && std::ranges::count(GameData::NewFriendMessage, companion->id) == 0) {
        GameData::NewFriendMessage.push_back(companion->id);
    }
    if (Presence::FriendChat.Exists() && Presence::FriendChat.FriendId == companion->id) {
        GameData::SaveFriendMessageLooked(companion->id);
    }
    Presence::Friends.RefreshList.Raise();
    Presence::Menu.CheckFriendDot.Raise();
    OnFriendChat.Raise(line);
}

void MainClient::OnNewFriendDo(const Msg::Friend& newFriend) {
    PATCH_POINT_CALL(MainClient::OnNewFriendDo, newFriend);
    // The friend must be stored before the greeting is handled, or OnFriendChatDo would find no
    // companion and drop the line.
    GameData::MyFriends[newFriend.id()] = MyFriend::ParseFrom(newFriend);
    OnFriendChatDo(GreetingOf(newFriend));

    auto& requests = GameData::ApplyMakeFriendsList;
    // Searching backwards finds the latest request of this player; earlier ones with the same id
    // stay.
    const auto last =
        std::ranges::find(requests.rbegin(), requests.rend(), newFriend.id(), &Msg::ApplyMakeFriendPlayer::id);
    if (last != requests.rend()) {
        // A reverse iterator's base() points one element further on, hence the std::next: for a
        // match at index 1, last.base() is index 2 and this expression is index 1.
        requests.erase(std::next(last).base());
        Presence::Friends.CheckBtnDot.Raise();
    }
    Presence::Menu.CheckFriendDot.Raise();
    OnNewFriend.Raise(newFriend);
}

void MainClient::OnApplyMakeFriendsDo(const Msg::ApplyMakeFriendPlayer& applicant) {
    PATCH_POINT_CALL(MainClient::OnApplyMakeFriendsDo, applicant);
    GameData::ApplyMakeFriendsList.push_back(MakeShared<Msg::ApplyMakeFriendPlayer>(applicant));
    Presence::Menu.CheckFriendDot.Raise();
    if (Presence::Friends.Active()) {
        Presence::Friends.CheckBtnDot.Raise();
    }
    OnApplyMakeFriends.Raise(applicant);
}

void MainClient::OnFriendStateChangeDo(const Msg::NotifyFriendStateChange& change) {
    PATCH_POINT_CALL(MainClient::OnFriendStateChangeDo, change);
    if (const Shared<MyFriend> companion = GameData::MyFriends.ValueOr(change.friendid())) {
        companion->state = change.state();
        companion->score = change.score();
    }
    OnFriendStateChange.Raise(change);
}

void MainClient::OnMailDo(const Msg::Mail& mail) {
    PATCH_POINT_CALL(MainClient::OnMailDo, mail);
    // Stored before AnnounceMail, so the mail is in place when the dot is checked.
    GameData::Mails[mail.id()] = MyMail::ParseFrom(mail);
    AnnounceMail();
    OnMail.Raise(mail);
}

void MainClient::OnFriendMailDo(const Msg::FriendMail& mail) {
    PATCH_POINT_CALL(MainClient::OnFriendMailDo, mail);
    GameData::FriendMails[mail.id()] = MyFriendMail::ParseFrom(mail);
    AnnounceMail();
    OnFriendMail.Raise(mail);
}

void MainClient::OnTeamBattleChatDo(const Msg::TeamBattleChat& line) {
    PATCH_POINT_CALL(MainClient::OnTeamBattleChatDo, line);
    OnTeamBattleChat.Raise(MyTeamBattleChat::ParseFrom(line));
}

void MainClient::OnClanBattleChatDo(const Msg::ClanBattleChat& line) {
    PATCH_POINT_CALL(MainClient::OnClanBattleChatDo, line);
    OnClanBattleChat.Raise(MyClanBattleChat::ParseFrom(line));
}
