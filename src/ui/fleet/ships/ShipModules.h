#pragma once

#include "config/Row.h"
#include "rules/Kinds.h"
#include "rules/ShipGrowth.h"

#include <string>

class Sprite;
struct MyShip;

/// A ship's four modules as the ship screens show them: the parts and flag of each in the player's record, and the
/// statistic that each raises. Levels and grades beyond the ship's lists are read at their last entries.
namespace ShipModules {

Rules::ShipProgress ProgressOf(const MyShip& ship);

int PartsOf(const MyShip& ship, ShipPart part);
bool IsActive(const MyShip& ship, ShipPart part);

/// The statistic at the ship's level and grade, with the share of an active module.
int Shown(const MyShip& ship, ShipPart part);

/// The same at another level and grade.
int At(int shipId, ShipPart part, int level, int grade, bool active);

/// At the top level and grade.
int Full(int shipId, ShipPart part);

/// The statistic at a level alone, from the level list.
int OfLevel(int shipId, ShipPart part, int level);

/// The sub weapon's icon: its type's, and for two batches the double torpedo's.
Shared<Sprite> SubWeaponIcon(const Config::ships::Record& ship);

/// The text key of the sub weapon.
std::string SubWeaponName(const Config::ships::Record& ship);

} // namespace ShipModules
