#pragma once

#include "config/Tables.h"

/// The gold that an advert adds to a won battle's: with it the player takes the battle's gold `battle_ad_gold_rate`
/// times, of which the battle paid the first.
namespace AdvertGold {

/// How many times the battle's gold the player takes with the advert.
int Rate(const Tables& tables);
/// The gold that the advert adds to a battle's `battleGold`.
int ExtraOf(const Tables& tables, int battleGold);

} // namespace AdvertGold
