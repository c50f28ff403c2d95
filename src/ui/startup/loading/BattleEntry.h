#pragma once

#include "engine/core/tasks/Task.h"

#include <string>

struct MyShip;

/// What follows from the battle that `GameData` describes.
namespace BattleEntry {

/// The endless mode after the last chapter.
constexpr int FinalChapter = 11;

/// False for what the client plays or shows by itself: a guide, a chapter, the boss, or a result.
bool NeedsBattleServer();

std::string SceneName();
/// That of a battle between players.
std::string ModeSceneName();

/// Starts a run with `GameData::UseShipId`, or without one takes up the run under way, and fills `BattleInfo`.
/// False if the server refuses.
Task<bool> IEnterChapter();

/// The hit points with which a ship starts a chapter.
int StartingHp(const MyShip& ship);

} // namespace BattleEntry
