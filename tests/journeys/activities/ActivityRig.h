#pragma once

#include "tests/rig/game/GameRig.h"

/// What the journeys of the activities do on their way.
namespace ActivityRig {

/// Until no overlay is up and the bar has counted.
void AwaitQuiet(GameRig& rig);

/// Closes whatever the pop-ups after the login offer, until they are over.
void LeavePopUps(GameRig& rig);

/// Moves both clocks on to the given day of the season, counted from 1 (the next season's, when it is past).
void MoveToSeasonDay(GameRig& rig, int day);

/// The parts of modules that the account holds, over all its ships.
int64_t PartsOnShips(const Server::Account& account);

/// Fights a battle that the player's team wins, and taps through its results back to the menu.
void WinABattle(GameRig& rig);

/// Whether the chest preview's button stands below its parchment by the gap that the dialog sets between its rows,
/// as drawn.
testing::AssertionResult ButtonClearsTheParchment(const GameRig& rig);

} // namespace ActivityRig
