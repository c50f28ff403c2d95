#pragma once

#include "config/Row.h"
#include "rules/Kinds.h"
#include "rules/ShipGrowth.h"

#include <string>
#include <vector>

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

/// The size of the ship's level lists.
int LevelCount(int shipId);

/// The module's share of the level list's step from that level to the next: nothing at the last level.
int LevelShare(int shipId, ShipPart part, int level);

/// The ship's growth read by level: the ships scene tests and prices each step at the ship's level on the per-grade
/// lists of `ship_cost`, where the detail screen uses its grade. Only a copy is changed.
Rules::ShipProgress ProgressByLevel(const MyShip& ship);

/// The records of the fleet whose ships the tables know, in the fleet's order.
std::vector<Shared<MyShip>> KnownShips();

/// A ship has just been raised: the running adventure quest of raising it to a level counts the level it reached.
void CountLevelQuest(const MyShip& ship);

/// The sub weapon's icon: its type's, and for two batches the double torpedo's.
Shared<Sprite> SubWeaponIcon(const Config::ships::Record& ship);

/// The text key of the sub weapon.
std::string SubWeaponName(const Config::ships::Record& ship);

} // namespace ShipModules
