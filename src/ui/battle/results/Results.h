#pragma once

#include "protocol/msg.pb.h"

#include <string>

/// What the game-over steps share: how they read a result, write its numbers and move the camera behind them.
namespace Results {

/// The `matchScore` of a battle that was no event match.
constexpr int NoEventMatch = -1;

bool IsWin(const Msg::GameOver& result);

/// Whether the other side won. A battle can have no winner (`winTeam` 0): then neither side has.
bool IsLoss(const Msg::GameOver& result);

/// The key of the word for victory or defeat.
std::string_view Verdict(bool isWin);

/// Null if the result has none for that player.
const Msg::BattleRecord* RecordOf(const Msg::GameOver& result, int64_t playerId);

/// Whole thousands: "12k".
std::string Thousands(int amount);

/// "+25", and "+0" for nothing.
std::string Gain(int amount);

/// "+25", "0" or "-12".
std::string Change(int amount);

/// Of the battle's camera, from -180 to 180; below 0 it looks up.
float CameraPitch();
void SetCameraPitch(float degrees);

} // namespace Results
