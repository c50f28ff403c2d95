#pragma once

#include "tests/rig/game/GameRig.h"

/// Ends a battle as a fought one ends.
namespace BattleEnds {

/// What the server pushes as a team fills the stronghold's bar, which wins it the battle.
void FillTheBar(GameRig& rig, int team, int othersScore);

/// Has the server end the battle, with the player well ahead of the rest of his team.
void Finish(GameRig& rig, int winningTeam);

} // namespace BattleEnds
