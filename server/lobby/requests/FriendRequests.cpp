// Friends: finding players, asking and answering, the daily gold, and the private chat, which only friends share.

#include "rules/ChatRecord.h"
#include "server/lobby/requests/FriendGold.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ChatRecords.h"
#include "server/records/FriendRecords.h"
#include "server/records/RecordKeys.h"
#include "server/world/PlayerRows.h"
#include "server/world/PlayerText.h"
#include "server/world/Pushes.h"
#include "server/world/Rankings.h"

#include <algorithm>

namespace Server {
namespace {

constexpr std::size_t MostFound = 20;
constexpr std::size_t LongestLine = 100;
// Stands in for a friend's id in a gold request and means the whole friend list.
constexpr PlayerId AllFriends = -1;

int MostFriends(const World& world) {
    return world.Data.Settings<Config::game_config>()->friend_max_num();
}

// The test is "at least", so a list that is already longer than the configured limit counts as
// full too.
bool IsFull(const World& world, PlayerId player) {
    return std::ssize(FriendRecords::FriendsOf(world.Records, player)) >= MostFriends(world);
}

// A login is the channel, a line break, then the platform id: "abc\n42" gives "abc". A login
// without a line break comes back whole, since substr then runs to the end.
std::string ChannelOf(const Account& account) {
    return account.login().substr(0, account.login().find('\n'));
}

// Recorded friends come first, then accounts of the caller's own channel whose platform ids the
// client sent. The second group is only shown in the answer; nothing here records them as friends.
// Friends whose account can't be found are skipped.
void SendFriends(const Caller& caller, const Msg::GetFriendsListR& request, Msg::GetFriendsListA& answer) {
    const PlayerId me = caller.Player().id();
    std::vector<PlayerId> listed = FriendRecords::FriendsOf(caller.Game.Records, me);
    for (const PlayerId companion : listed) {
        if (const Account* account = caller.Game.Players.Find(companion)) {
            *answer.add_friends() = PlayerRows::FriendOf(caller.Game, me, *account);
        }
    }
    // Friends on the platform who play too stand beside them.
    for (const std::string& platformId : ChatRecord::SplitAll(request.yiriids())) {
        // The lookup key has to be built the same way as a login, which is why the caller's
        // channel is put before the platform id.
        const Account* account =
            platformId.empty() ? nullptr : caller.Game.Players.FindByLogin(ChannelOf(caller.Me) + "\n" + platformId);
        if (account != nullptr && account->player().id() != me && !Holds(listed, account->player().id())) {
            // Adding the id to the list keeps a platform id that the client sent twice from giving
            // two rows, just as it does for someone who is already a recorded friend.
            listed.push_back(account->player().id());
            Msg::Friend& row = *answer.add_friends();
            row = PlayerRows::FriendOf(caller.Game, me, *account);
            row.set_yiriid(platformId);
        }
    }
}

/// Those nearest the player's own score, of all players or of those whose name holds `name`.
std::vector<const Account*> Found(const Caller& caller, const std::string& name) {
    const PlayerId me = caller.Player().id();
    const int score = caller.Player().score();
    std::vector<const Account*> found;
    if (name.empty()) {
        for (const PlayerId id : Rankings::NearestScores(caller.Game, score, me, MostFound)) {
            found.push_back(caller.Game.Players.Find(id));
        }
        return found;
    }
    // The nearest so far, by the distance of the score and then the older account: a heap, the farthest on top.
    std::vector<std::pair<int, PlayerId>> nearest;
    // At most MostFound candidates are kept at a time, however many names match. Pairs compare by
    // distance and then by id. For a score of 500, holders at 480 and 530 have distances 20 and
    // 30, so 30 is on top; once the heap is full, a newcomer at distance 25 pushes out that 30,
    // while one at 35 is passed over.
    caller.Game.Names.ForEachHolding(name, [&](const NameList::Holder& holder) {
        const std::pair candidate{std::abs(holder.Score - score), holder.Id};
        if (holder.Id == me || (nearest.size() == MostFound && !(candidate < nearest.front()))) {
            return;
        }
        // The farthest must leave before the newcomer is added: pop_heap moves it to the back,
        // where pop_back can remove it.
        if (nearest.size() == MostFound) {
            std::ranges::pop_heap(nearest);
            nearest.pop_back();
        }
        nearest.push_back(candidate);
        std::ranges::push_heap(nearest);
    });
    // Turns the heap into ascending order, so the answer starts with the nearest score. It works
    // only because the vector is still a valid heap here.
    std::ranges::sort_heap(nearest);
    for (const auto& [distance, id] : nearest) {
        found.push_back(caller.Game.Players.Find(id));
    }
    return found;
}

void SearchFriends(const Caller& caller, const Msg::SearchFriendsR& request, Msg::SearchFriendsA& answer) {
    for (const Account* account : Found(caller, request.name())) {
        *answer.add_friends() = PlayerRows::FriendOf(caller.Game, caller.Player().id(), *account);
    }
}

// Used both for the push to the player who is asked and for the list of open requests, so the
// client gets the same row either way.
Msg::ApplyMakeFriendPlayer ApplicantOf(const Account& account) {
    Msg::ApplyMakeFriendPlayer row;
    row.set_id(account.player().id());
    row.set_avatar(account.player().region());
    row.set_name(account.player().name());
    row.set_score(account.player().score());
    return row;
}

// The order of the checks decides which error is reported: a bad target first, then an existing
// friendship or request, then the caller's full list, and last the other player's. With both lists
// full, the caller hears about his own.
void MakeFriend(const Caller& caller, const Msg::MakeFriendR& request, Msg::MakeFriendA& answer) {
    World& world = caller.Game;
    const PlayerId me = caller.Player().id();
    const PlayerId other = request.id();
    if (other == me || world.Players.Find(other) == nullptr) {
        answer.set_rlt(Msg::MakeFriendA::Other);
    } else if (FriendRecords::AreFriends(world.Records, me, other) ||
               FriendRecords::HasRequested(world.Records, me, other)) {
        answer.set_rlt(Msg::MakeFriendA::Err_Repeated);
    } else if (IsFull(world, me)) {
        answer.set_rlt(Msg::MakeFriendA::Err_FriendsFull);
    } else if (IsFull(world, other)) {
        answer.set_rlt(Msg::MakeFriendA::Err_TaFriendsFull);
    } else {
        // The request is stored before the push, so a player who answers the push at once finds it
        // on record.
        FriendRecords::Request(world.Records, me, other);
        Pushes::ToPlayer(world, other, ApplicantOf(caller.Me));
        answer.set_rlt(Msg::MakeFriendA::Success);
    }
}

// A player without a friendship record gets an empty list, and requests from accounts that can't
// be found are left out.
void SendRequests(const Caller& caller, const Msg::GetApplyMakeFriendListR&, Msg::GetApplyMakeFriendListA& answer) {
    const Friendships* side = caller.Game.Records.Friends.Find(caller.Player().id());
    if (side == nullptr) {
        return;
    }
    for (const FriendRequest& asked : side->requests()) {
        if (const Account* account = caller.Game.Players.Find(asked.from())) {
            *answer.add_players() = ApplicantOf(*account);
        }
    }
}

// An answer counts only while the asker's request is on record, so nobody can become a friend by
// approving a request that was not made. Declining removes the request and needs no room in either
// list.
void DealRequest(const Caller& caller, const Msg::DealMakeFriendApplyR& request, Msg::DealMakeFriendApplyA& answer) {
    World& world = caller.Game;
    const PlayerId me = caller.Player().id();
    const PlayerId asker = request.playerid();
    const Account* other = world.Players.Find(asker);
    if (other == nullptr || !FriendRecords::HasRequested(world.Records, asker, me)) {
        answer.set_rlt(Msg::DealMakeFriendApplyA::Err_Other);
        return;
    }
    if (!request.isapproved()) {
        FriendRecords::DropRequest(world.Records, asker, me);
        answer.set_rlt(Msg::DealMakeFriendApplyA::Success);
        return;
    }
    // Room is checked again here because either list may have filled up since the request was
    // sent. Both of these refusals leave the request in place, so it can still be approved once
    // there is room.
    if (IsFull(world, me)) {
        answer.set_rlt(Msg::DealMakeFriendApplyA::Err_Friends_Full);
        return;
    }
    if (IsFull(world, asker)) {
        answer.set_rlt(Msg::DealMakeFriendApplyA::Err_Other);
        return;
    }
    FriendRecords::Befriend(world.Records, me, asker);
    answer.set_rlt(Msg::DealMakeFriendApplyA::Success);
    *answer.mutable_friendinfo() = PlayerRows::FriendOf(world, me, *other);
    // Each side is sent the other one's row, built from the receiver's point of view. The caller's
    // push repeats the friend row that his answer already carries.
    Pushes::ToPlayer(world, asker, PlayerRows::FriendOf(world, asker, caller.Me));
    Pushes::ToPlayer(world, me, answer.friendinfo());
}

void DeleteFriend(const Caller& caller, const Msg::DelFriendR& request, Msg::DelFriendA&) {
    FriendRecords::Unfriend(caller.Game.Records, caller.Player().id(), request.friendid());
}

// Ok means that at least one gift went out, so a gift to all friends succeeds even if some of them
// had theirs today.
void SendGold(const Caller& caller, const Msg::SendGoldR& request, Msg::SendGoldA& answer) {
    const PlayerId me = caller.Player().id();
    // The loop runs over its own copy of the list, because each gift edits the giver's friendship
    // record. A single id needs no check here, as Give refuses anyone who is not a friend.
    const std::vector<PlayerId> to = request.id() == AllFriends ? FriendRecords::FriendsOf(caller.Game.Records, me)
                                                                : std::vector<PlayerId>{request.id()};
    bool gave = false;
    for (const PlayerId companion : to) {
        // Give has to stand on the left: with the operands swapped, the first success would
        // short-circuit the rest and the remaining friends would get nothing.
        gave = FriendGold::Give(caller.Game, caller.Player(), companion) || gave;
    }
    answer.set_ok(gave);
}

// The friend id names the conversation as the receiver sees it, so it is always the other party,
// while the sender id stays the same on both copies.
Msg::FriendChat LineFor(const ChatLine& line, PlayerId friendId) {
    Msg::FriendChat sent;
    sent.set_id(line.id());
    sent.set_senderid(line.sender());
    sent.set_msg(line.text());
    sent.set_sendat(ChatRecords::AgeOf(line));
    sent.set_friendid(friendId);
    return sent;
}

// A line to someone who is not a friend, or one that can't be stored, is dropped silently. The
// answer is empty either way; the sender sees his line only through the push.
void FriendTalk(const Caller& caller, const Msg::FriendChatTalkR& request, Msg::FriendChatTalkA&) {
    World& world = caller.Game;
    const PlayerId me = caller.Player().id();
    const PlayerId other = request.targetid();
    if (!FriendRecords::AreFriends(world.Records, me, other) ||
        !PlayerText::IsStorableLine(request.msg(), LongestLine)) {
        return;
    }
    ChatLine line;
    world.Records.Chats.Edit(RecordKeys::PairOf(me, other), [&](Conversation& chat) {
        // The stored text is the sender's signature, a comma and the message. The length check
        // above covers the message alone, so the stored line may be longer than LongestLine.
        line = ChatRecords::Append(*chat.mutable_lines(), me, PlayerRows::SignatureOf(caller.Me) + "," + request.msg());
    });
    // Both pushes carry the same stored line with the parties swapped: the friend gets it under
    // the caller's id, the caller under the friend's.
    Pushes::ToPlayer(world, other, LineFor(line, me));
    Pushes::ToPlayer(world, me, LineFor(line, other));
}

} // namespace

void AddFriendRequests(Router& router) {
    router.Add(SendFriends);
    router.Add(SearchFriends);
    router.Add(MakeFriend);
    router.Add(SendRequests);
    router.Add(DealRequest);
    router.Add(DeleteFriend);
    router.Add(SendGold);
    router.Add(FriendTalk);
}

} // namespace Server
