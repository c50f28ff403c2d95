#pragma once

#include "engine/core/maths/Color.h"

/// The glow behind a chest's picture, from `GameConfig::ChestLightColors`.
namespace ChestLight {

/// A battle chest glows by its look, from 1.
Color ForLook(int look);

/// A chest of the shop, a gift or an offer: one of captains glows with the colour after its look's.
Color ForChest(int chestType, int look);

} // namespace ChestLight
