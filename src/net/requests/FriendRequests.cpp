/*
 * Sends the friend, friend application and world chat requests and takes their list answers into
 * `GameData`. Each method fills a message, awaits its answer, then stores it, hands it back or
 * lets it go. A fetched list replaces the cached one as a whole: friends and world chats are keyed
 * by id, applications and invitations keep the order of the answer. `SendGold` works on the friend
 * map that `GetFriendsList` fills.
 */
#include "net/MainClient.h"

#include "data/GameData.h"
#include "net/Hotfix.h"
#include "net/requests/Merging.h"

Task<> MainClient::GetFriendsList(std::string ids) {
    PATCH_POINT(MainClient::GetFriendsList, ids);
    Msg::GetFriendsListR request;
    request.set_yiriids(ids);
    const auto answer = co_await DoRequestEasy(request);
    // The map is emptied first, so after a call for a few ids it holds just the friends in this
    // answer and not the earlier ones as well. If two entries share an id, the later one stays.
    RefillById(GameData::MyFriends, answer.friends());
}

Task<Msg::SearchFriendsA> MainClient::SearchFriends(std::string name) {
    PATCH_POINT(MainClient::SearchFriends, name);
    Msg::SearchFriendsR request;
    request.set_name(name);
    co_return co_await DoRequestEasy(request);
}

// One method serves both replies to an application: `agree` travels as the approval flag.
// `ApplyMakeFriendsList` is left as it is, so the handled entry stays there until the list is
// changed elsewhere or fetched again.
Task<Msg::DealMakeFriendApplyA> MainClient::DealMakeFriendsApply(int64_t id, bool agree) {
    PATCH_POINT(MainClient::DealMakeFriendsApply, id, agree);
    Msg::DealMakeFriendApplyR request;
    request.set_playerid(id);
    request.set_isapproved(agree);
    co_return co_await DoRequestEasy(request);
}

Task<> MainClient::DelFriend(int64_t id) {
    PATCH_POINT(MainClient::DelFriend, id);
    Msg::DelFriendR request;
    request.set_friendid(id);
    co_await DoRequestEasy(request);
}

Task<> MainClient::GetApplyMakeFriendList() {
    PATCH_POINT(MainClient::GetApplyMakeFriendList);
    const auto answer = co_await DoRequestEasy(Msg::GetApplyMakeFriendListR());
    Refill(GameData::ApplyMakeFriendsList, answer.players());
}

Task<Msg::MakeFriendA::Rlt> MainClient::MakeFriends(int64_t id) {
    PATCH_POINT(MainClient::MakeFriends, id);
    Msg::MakeFriendR request;
    request.set_id(id);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.rlt();
}

// `id` is one friend or `All`. With 42 the flag is set on friend 42 alone, with `All` on each
// cached friend, and with a refusal on none. A friend who is not in the cache changes nothing
// here, yet the server's verdict is still returned.
Task<bool> MainClient::SendGold(int64_t id) {
    PATCH_POINT(MainClient::SendGold, id);
    Msg::SendGoldR request;
    request.set_id(id);
    const auto answer = co_await DoRequestEasy(request);
    for (const auto& [friendId, companion] : GameData::MyFriends) {
        if (answer.ok() && (id == All || id == friendId)) {
            companion->isSendedGold = true;
        }
    }
    co_return answer.ok();
}

Task<> MainClient::FriendChatTalk(std::string content, int64_t targetId) {
    PATCH_POINT(MainClient::FriendChatTalk, content, targetId);
    Msg::FriendChatTalkR request;
    request.set_msg(content);
    request.set_targetid(targetId);
    co_await DoRequestEasy(request);
}

Task<> MainClient::GetWorldChatList() {
    PATCH_POINT(MainClient::GetWorldChatList);
    const auto answer = co_await DoRequestEasy(Msg::WorldChatListR());
    // Replaces the cached chats rather than adding to them, so a chat missing from this answer is
    // gone from `WorldChats`.
    RefillById(GameData::WorldChats, answer.chats());
}

Task<> MainClient::WorldTalk(std::string msg, std::string replayName) {
    PATCH_POINT(MainClient::WorldTalk, msg, replayName);
    Msg::WorldChatTalkR request;
    request.set_msg(msg);
    request.set_replyname(replayName);
    co_await DoRequestEasy(request);
}

Task<> MainClient::WorldChatReport(int64_t playerId, int type, std::string content) {
    PATCH_POINT(MainClient::WorldChatReport, playerId, type, content);
    Msg::WorldChatReportR request;
    request.set_playerid(playerId);
    request.set_reporttype(type);
    request.set_chatcontent(content);
    co_await DoRequestEasy(request);
}

Task<> MainClient::GetInvitedList() {
    PATCH_POINT(MainClient::GetInvitedList);
    const auto answer = co_await DoRequestEasy(Msg::InvitedListR());
    Refill(GameData::InviteList, answer.inviteinfos());
}
