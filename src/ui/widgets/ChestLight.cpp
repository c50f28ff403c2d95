/*
 * Maps a chest's look to a glow colour, clamping looks outside the colour list to its first or
 * last entry.
 */
#include "ui/widgets/ChestLight.h"

#include "data/GameConfig.h"

#include <algorithm>

namespace ChestLight {
namespace {

constexpr int PartsChest = 1;

Color Entry(int index) {
    const int last = static_cast<int>(GameConfig::ChestLightColors.size()) - 1;
    return GameConfig::ChestLightColors.at(std::clamp(index, 0, last));
}

} // namespace

Color ForLook(int look) {
    return Entry(look - 1);
}

Color ForChest(int chestType, int look) {
    // Look 2 asks for index 1 for a parts chest, index 2 for others.
    return Entry(chestType == PartsChest ? look - 1 : look);
}

} // namespace ChestLight
