#pragma once

#include "server/world/World.h"

/// A friend's daily gift of gold, which reaches him as a friend mail.
namespace Server::FriendGold {

/// Sends `friend_gold` from that player to a friend who has not been given gold by him today; false, sending
/// nothing, otherwise.
bool Give(World& world, const Msg::Player& from, PlayerId to);

} // namespace Server::FriendGold
