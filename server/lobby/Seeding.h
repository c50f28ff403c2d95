#pragma once

#include "server/world/World.h"

/// The seeded world, so that a lone player on a fresh machine finds full rankings, clans to join and chat to read. Its
/// players are accounts like any other, marked `Account::seeded`, with logins that no client can send; they are never
/// online. One of them accepts every friend request after a few seconds, and one clan every application.
///
/// A step that needs more of the world for its screens adds it to `Plant`, after what is there. A test plants it by
/// asking: `GameRig rig({}, {.SeededPlayers = Server::Seeding::WorldPlayers});`.
namespace Server::Seeding {

/// The players of the world that the program plants.
constexpr int WorldPlayers = 60;

/// How long the seeded player and the seeded clan take to accept.
constexpr double AcceptSeconds = 3;

/// On a server without seeded players, plants `players` of them over the arenas, eight clans with their members,
/// chat of every kind, an open part request and a room result, and a few lines of world chat.
void Plant(World& world, int players);

/// A new player finds an invitation from the seeded clan that takes members by invitation only, while it has room.
void Welcome(World& world, PlayerId newcomer);

/// Lets the seeded player and clan accept what has waited `AcceptSeconds`, and tells the asker.
void Tick(World& world);

} // namespace Server::Seeding
