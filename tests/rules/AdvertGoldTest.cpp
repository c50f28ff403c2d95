/*
 * Checks that the advert adds the battle's gold times one less than the rate: at rate 3, 120 gold
 * brings 240 more, and at rate 1 nothing.
 */
#include "rules/AdvertGold.h"
#include "tests/support/TableEdits.h"

#include <gtest/gtest.h>

TEST(AdvertGold, TheAdvertAddsTheBattlesGoldOnceForEachTimeAfterTheFirst) {
    Tables tables = Tables::BuiltIn();
    // rate, the battle's gold, what the advert adds
    const std::tuple<int, int, int> cases[] = {{2, 120, 120}, {3, 120, 240}, {1, 120, 0}, {3, 0, 0}};
    for (const auto& [rate, gold, extra] : cases) {
        EditRow<Config::other>(tables, 1, [&](auto& other) { other.set_battle_ad_gold_rate(rate); });
        EXPECT_EQ(AdvertGold::Rate(tables), rate);
        EXPECT_EQ(AdvertGold::ExtraOf(tables, gold), extra) << rate << " " << gold;
    }
}
