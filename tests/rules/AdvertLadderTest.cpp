/*
 * Checks the advert ladder against a table row written by the test itself, so that changes to the
 * built-in figures do not matter.
 */
#include "rules/AdvertLadder.h"
#include "tests/support/TableEdits.h"

#include <gtest/gtest.h>

TEST(AdvertLadder, EachRungGivesItsKindAndAmountAndTheWatchedCountIsTheDaysLessThoseLeft) {
    Tables tables = Tables::BuiltIn();
    EditRow<Config::other>(tables, 1, [](auto& other) {
        // The two lists are read side by side: rung 1 takes kind 2 and amount 500, which is 500
        // gold. For the chest on rung 3 the amount is its id, and the count is 1. An unknown kind,
        // like a rung off either end, gives an empty reward.
        const int kinds[] = {1, 2, 3, 4, 9};
        const int amounts[] = {5, 500, 8, 21, 1};
        other.set_ad_gem_times(5);
        other.mutable_main_ad_rewards_type()->Assign(std::begin(kinds), std::end(kinds));
        other.mutable_main_ad_rewards_num()->Assign(std::begin(amounts), std::end(amounts));
    });
    // rung, its reward
    const std::pair<int, Reward> cases[] = {
        {0, Reward::Of(Currency::Gems, 5)},
        {1, Reward::Of(Currency::Gold, 500)},
        {2, Reward::Of(Currency::CrewToken, 8)},
        {3, {.Kind = RewardKind::Chest, .Id = 21, .Count = 1}},
        {4, {}},
        {5, {}},
        {-1, {}},
    };
    for (const auto& [rung, reward] : cases) {
        EXPECT_EQ(AdvertLadder::RewardOf(tables, rung), reward) << rung;
    }
    EXPECT_EQ(AdvertLadder::Watched(tables, 5), 0);
    EXPECT_EQ(AdvertLadder::Watched(tables, 2), 3);
    EXPECT_EQ(AdvertLadder::Watched(tables, 0), 5);
}
