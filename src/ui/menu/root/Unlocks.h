#pragma once

#include "config/CfgMgr.h"
#include "protocol/msg.pb.h"

#include <string>

/// What the player has reached, for the menu's locks, badges and pop-ups.
namespace Unlocks {

/// The arena, player level or number of battles at which each feature opens.
Row<Config::unlock_sys> Thresholds();

/// The arena of the player's best score, which never falls.
int ArenaLevel();

bool HasFinishedTraining();

// The parameters of the tips that say what opens a locked feature.

/// The name of the league of that arena level ("[[league_lv3]]" in the current language).
std::string LeagueName(int arenaLevel);
/// The level prefix with the digits of the level after it.
std::string LevelText(int playerLevel);

/// Whether the idle earnings have gathered for as long as that entry of their levels asks.
bool HasIdledFor(int profitLevel);

// The activities that have something to collect.
bool CanReceiveNewSign();
bool CanReceiveTimeLimitSign();
bool CanReceiveNewPlayerScore();
bool HasUnseenNotice();

/// The player's count for an achievement of that kind, and whether it has reached the target of the next star.
int AchievementCount(Msg::AchType kind);
bool HasEarnedNextStar(const Msg::Achievement& achievement);

} // namespace Unlocks
