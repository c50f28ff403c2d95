#pragma once

/// The sides of the escort mode, which are also their team numbers.
namespace Escort {
constexpr int Escorts = 1;
constexpr int Raiders = 2;

/// More escorts than this make the ship no faster.
constexpr int TopSpeed = 3;
/// The speed of a ship that drifts back.
constexpr int Drifting = -1;

/// The values of `BattleInfo::HuSongStep`.
constexpr int FirstHalf = 0;
constexpr int SecondHalf = 1;
} // namespace Escort
