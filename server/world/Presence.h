#pragma once

#include "server/world/World.h"

/// Who is online, and where: in the menu, in a team or clan room, or in a battle. A change reaches his online friends
/// (`NotifyFriendStateChange`) and clan mates (`NotifyClanMemberOnOff`) at once; those who are offline see his state in
/// their next list.
namespace Server::Presence {

Whereabouts WhereIs(World& world, PlayerId player);

/// As the client's player rows show it: 0 in the menu, -1 in a room, -2 in a battle, else the seconds since he left
/// (at least 1).
int StateOf(World& world, PlayerId player);

/// Pushes the change of each player who has come or gone, taken or left a seat in a room, or entered or left a battle
/// since the last call, if his whereabouts now differ from what was last told, and notes when those who have gone were
/// last seen. It looks at those players alone. The main server calls it after each message and on each tick, so a
/// handler need not.
void Refresh(World& world);

} // namespace Server::Presence
