#pragma once

#include <array>

namespace Server {

/// The guides that the program leads a new player through, in the order in which he meets them: the first battle,
/// his name, then the menu's: the fight, the chests, the ships, the captains, the training, the adventure, the clan,
/// the crew and the trainings of the ship classes.
inline constexpr int FirstBattleGuide = 1;
inline constexpr int NamingGuide = 2;
inline constexpr std::array MenuGuides{15, 7, 14, 16, 4, 3, 5, 6, 9, 11, 8, 10, 12, 13, 17};

} // namespace Server
