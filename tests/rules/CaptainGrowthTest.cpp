/*
 * Costs of 10, 20 and 50 pieces add up to thresholds of 10, 30 and 80, and level 1 is the floor,
 * even with an empty cost list.
 */
#include "rules/CaptainGrowth.h"

#include <gtest/gtest.h>

TEST(CaptainGrowth, AnOffersPiecesPayForWholeLevelsFromTheFirst) {
    Config::captain_cost::Record cost;
    for (const int pieces : {0, 10, 20, 50}) {
        cost.add_lv_pices(pieces);
    }
    const std::pair<int, int> cases[] = {{0, 1}, {9, 1}, {10, 1}, {29, 1}, {30, 2}, {79, 2}, {80, 3}, {5000, 3}};
    for (const auto& [pieces, level] : cases) {
        EXPECT_EQ(Rules::LevelPaidBy(cost, pieces), level) << pieces;
    }
    EXPECT_EQ(Rules::LevelPaidBy(Config::captain_cost::Record(), 100), 1);
}
