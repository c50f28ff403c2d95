/*
 * Derives an advert's extra gold from the configured rate.
 */
#include "rules/AdvertGold.h"

int AdvertGold::Rate(const Tables& tables) {
    return tables.Settings<Config::other>()->battle_ad_gold_rate();
}

// At a rate of 3, 100 battle gold brings 200 more.
int AdvertGold::ExtraOf(const Tables& tables, int battleGold) {
    return battleGold * (Rate(tables) - 1);
}
