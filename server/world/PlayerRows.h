#pragma once

#include "server/world/World.h"

/// A player as the rows of other players' screens show him, with his presence as it is now. Rankings::RowOf gives
/// his ranking row.
namespace Server::PlayerRows {

/// His row in `viewer`'s friend list, with the newest lines of their private chat.
Msg::Friend FriendOf(World& world, PlayerId viewer, const Account& companion);

/// His row in his clan's member list; without a membership its job is None and its contribution 0.
Msg::Player4Clan ClanMemberOf(World& world, const Account& member);

/// The avatar, score and name that lead a chat line or a clan line: "region,score,name".
std::string SignatureOf(const Account& account);

} // namespace Server::PlayerRows
