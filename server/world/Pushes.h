#pragma once

#include "server/world/World.h"

#include <span>

/// Messages sent unasked to the players whom a change concerns. Only those online receive them; the others find the
/// change in their next login's lists, which read the same records.
///
///     Pushes::ToPlayer(caller.Game, friendId, line);
///     Pushes::ToClan(caller.Game, *clan, chat, caller.Player().id());   // all but the sender
namespace Server::Pushes {

/// Says whether he was online.
bool ToPlayer(World& world, PlayerId player, const google::protobuf::Message& message);
void ToPlayers(World& world, std::span<const PlayerId> players, const google::protobuf::Message& message);

/// To every member of the clan who is online, but `except`.
void ToClan(World& world, const Clan& clan, const google::protobuf::Message& message, PlayerId except = 0);

/// To every player who is online.
void ToEveryone(World& world, const google::protobuf::Message& message);

} // namespace Server::Pushes
