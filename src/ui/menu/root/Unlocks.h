#pragma once

#include "config/CfgMgr.h"

/// What the player has reached, for the menu's locks, badges and pop-ups.
namespace Unlocks {

/// The arena, player level or number of battles at which each feature opens.
Row<Config::unlock_sys> Thresholds();

/// The arena of the player's best score, which never falls.
int ArenaLevel();

bool HasFinishedTraining();

/// Whether the idle earnings have gathered for as long as that entry of their levels asks.
bool HasIdledFor(int profitLevel);

// The activities that have something to collect.
bool CanReceiveNewSign();
bool CanReceiveTimeLimitSign();
bool CanReceiveNewPlayerScore();
bool HasUnseenNotice();

} // namespace Unlocks
