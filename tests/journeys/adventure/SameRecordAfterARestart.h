#pragma once

#include "tests/rig/game/GameRig.h"

/// Quits the game and starts it again: the player finds the quest and the balances that the server keeps for him.
void RestartAndFindTheSameRecord(GameRig& rig);
