#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "config/Tables.h"
#include "rules/ShipLoadout.h"

/// What follows from the tables for a player's fleet, in and out of battle.
namespace Rules {

/// Hit points or a weapon's damage from level, grade and module alone.
int BaseStat(const Tables& tables, ShipPart part, int shipId, int grade, int level, bool moduleActive);

/// Reads the ship, level, grade and modules of the loadout.
int PowerRating(const Tables& tables, const ShipLoadout& ship);
int NewShipPowerRating(const Tables& tables, int shipId);

/// The sum of one bonus over the skins; ids without a row add nothing.
float SkinBonus(const Tables& tables, SkinStat stat, std::span<const int> skinIds);

/// The value of a card's attribute column, whether or not the card grants it.
float CrewCardValue(const Config::sailor::Record& card, CrewAttribute attribute);

/// Sums a crew form: card ids joined by commas. Empty slots and unknown cards add nothing.
CrewBonuses SumCrew(const Tables& tables, std::string_view form);

/// The highest level of the ship's bond whose partner ships are all high enough, or 0.
int BondLevel(const Tables& tables, int shipId, const std::function<int(int shipId)>& levelOfShip);

/// The lowest grade that a ship of that level has.
int GradeOfLevel(const Tables& tables, int shipLevel);

int ArenaOfScore(const Tables& tables, int score);

/// A fraction, or for the cool-downs, speed and critical chance an amount in their own unit.
float BuffStrength(const Tables& tables, ChapterBuff buff, int stacks);

} // namespace Rules
