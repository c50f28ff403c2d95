/*
 * Keeps each friendship twice, once in the record of either player, by running a one-sided helper
 * in both directions. `AreFriends` and `FriendsOf` read a single side and so rely on the two
 * agreeing. A request stands only in the record of the player who was asked.
 */
#include "server/records/FriendRecords.h"

#include "server/WorldClock.h"
#include "server/store/Accounts.h"

namespace Server::FriendRecords {
namespace {

// Changes one side only. An existing friend is not listed twice, and since `Befriend` calls this
// both ways, requests in either direction are dropped.
void Link(WorldRecords& records, PlayerId player, PlayerId companion) {
    records.Friends.Edit(player, [&](Friendships& side) {
        if (!Holds(side.friends(), companion)) {
            side.add_friends(companion);
        }
        EraseIf(*side.mutable_requests(), [&](const FriendRequest& asked) { return asked.from() == companion; });
    });
}

void Unlink(WorldRecords& records, PlayerId player, PlayerId companion) {
    records.Friends.Edit(player, [&](Friendships& side) {
        EraseIf(*side.mutable_friends(), [&](PlayerId known) { return known == companion; });
        // The entry kept for this friend goes too, so that it does not outlast the friendship.
        side.mutable_gold_sent_day()->erase(companion);
    });
}

} // namespace

bool AreFriends(const WorldRecords& records, PlayerId one, PlayerId other) {
    const Friendships* side = records.Friends.Find(one);
    return side != nullptr && Holds(side->friends(), other);
}

// Returns a copy, so a caller may change friendships while walking it.
std::vector<PlayerId> FriendsOf(const WorldRecords& records, PlayerId player) {
    const Friendships* side = records.Friends.Find(player);
    return side != nullptr ? std::vector<PlayerId>(side->friends().begin(), side->friends().end())
                           : std::vector<PlayerId>();
}

void Befriend(WorldRecords& records, PlayerId one, PlayerId other) {
    Link(records, one, other);
    Link(records, other, one);
}

void Unfriend(WorldRecords& records, PlayerId one, PlayerId other) {
    Unlink(records, one, other);
    Unlink(records, other, one);
}

bool HasRequested(const WorldRecords& records, PlayerId from, PlayerId to) {
    const Friendships* side = records.Friends.Find(to);
    return side != nullptr && std::ranges::find(side->requests(), from, &FriendRequest::from) != side->requests().end();
}

// A request that is already waiting keeps its first time. Whether the two are friends already, or
// the other has asked too, is not looked at here.
bool Request(WorldRecords& records, PlayerId from, PlayerId to) {
    if (HasRequested(records, from, to)) {
        return false;
    }
    records.Friends.Edit(to, [&](Friendships& side) {
        FriendRequest& asked = *side.add_requests();
        asked.set_from(from);
        asked.set_at(WorldClock::Now());
    });
    return true;
}

void DropRequest(WorldRecords& records, PlayerId from, PlayerId to) {
    // Looks first, so that the record is not edited when there is nothing to drop.
    if (HasRequested(records, from, to)) {
        records.Friends.Edit(to, [&](Friendships& side) {
            EraseIf(*side.mutable_requests(), [&](const FriendRequest& asked) { return asked.from() == from; });
        });
    }
}

} // namespace Server::FriendRecords
