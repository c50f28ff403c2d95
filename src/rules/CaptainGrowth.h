#pragma once

#include "config/Tables.h"

/// What hiring and raising a captain take. The lists of `captain_cost` go by the level reached; a hire is priced at
/// the captain's present level, and a level-up at the next one.
namespace Rules {

/// The length of the skill's list of values, less one.
int CaptainTopLevel(const Tables& tables, int captainId);

int HireParts(const Tables& tables, int captainId, int level);
int HirePrice(const Tables& tables, int captainId, int level);
int CaptainLevelParts(const Tables& tables, int captainId, int level);
int CaptainLevelPrice(const Tables& tables, int captainId, int level);

/// The level, from 1, that so many pieces pay for level by level from the first: what an offer of pieces says it
/// is enough for.
int LevelPaidBy(const Config::captain_cost::Record& cost, int pieces);

/// The parts that the captain can still use up to his top level, whatever he holds.
int CaptainPartsRemaining(const Tables& tables, int captainId, int level);

} // namespace Rules
