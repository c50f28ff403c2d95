#pragma once

#include "battle/flow/BattleDisplay.h"
#include "engine/core/Shared.h"

class Sprite;

/// The picture of a weapon in the feeds. That of a captain's skill depends on who used it.
Shared<Sprite> WeaponIcon(Weapon weapon, int captainId);
