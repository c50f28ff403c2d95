/*
 * A card's level indexes the enlisting and dismissing lists directly, from 0, and a level outside
 * a list gives 0.
 */
#include "rules/CrewCards.h"
#include "tests/support/TableEdits.h"

#include <gtest/gtest.h>

TEST(CrewCards, ACardsTokensGoByItsLevelFromLevelZeroAndNothingPastTheLists) {
    Tables tables = Tables::BuiltIn();
    EditRow<Config::sailor_config>(tables, 1, [](auto& config) {
        // The two lists have different lengths, so level 2 still costs 40 to enlist but gives 0 on
        // dismissal.
        const int enlist[] = {10, 20, 40};
        const int dismiss[] = {1, 2};
        config.mutable_sailor_enlist()->Assign(std::begin(enlist), std::end(enlist));
        config.mutable_sailor_dismiss()->Assign(std::begin(dismiss), std::end(dismiss));
    });
    // level, the price of enlisting, the tokens of dismissing
    const std::tuple<int, int, int> cases[] = {{0, 10, 1}, {1, 20, 2}, {2, 40, 0}, {3, 0, 0}, {-1, 0, 0}};
    for (const auto& [level, price, gain] : cases) {
        EXPECT_EQ(CrewCards::EnlistPrice(tables, level), price) << level;
        EXPECT_EQ(CrewCards::DismissGain(tables, level), gain) << level;
    }
}
