#pragma once

#include "server/records/WorldRecords.h"

/// Friendships go both ways, so each of these changes both players' records.
namespace Server::FriendRecords {

bool AreFriends(const WorldRecords& records, PlayerId one, PlayerId other);
std::vector<PlayerId> FriendsOf(const WorldRecords& records, PlayerId player);

/// Makes them friends and drops the requests between them.
void Befriend(WorldRecords& records, PlayerId one, PlayerId other);
void Unfriend(WorldRecords& records, PlayerId one, PlayerId other);

/// Files a request from one with the other, and says whether it is new.
bool Request(WorldRecords& records, PlayerId from, PlayerId to);
bool HasRequested(const WorldRecords& records, PlayerId from, PlayerId to);
void DropRequest(WorldRecords& records, PlayerId from, PlayerId to);

} // namespace Server::FriendRecords
