#include "rules/Contributions.h"

#include <gtest/gtest.h>

TEST(Contributions, TheKindNamesTheCurrencyAndAnAdvertCostsNothing) {
    // kind, the price that it asks for a row whose cost is 50
    const std::pair<int, Price> cases[] = {
        {Contributions::Advert, {Currency::None, 0}},
        {Contributions::Gold, {Currency::Gold, 50}},
        {Contributions::Gems, {Currency::Gems, 50}},
        {Contributions::Tokens, {Currency::RmbToken, 50}},
        {7, {Currency::RmbToken, 50}},
    };
    for (const auto& [kind, price] : cases) {
        Config::contribution::Record row;
        row.set_id(kind);
        row.set_cost(50);
        EXPECT_EQ(Contributions::PriceOf(row), price) << kind;
    }
}

TEST(Contributions, TheActivityGrowsWithTheClansLevelFromTheFirst) {
    // clan tokens given, the clan's level, the activity
    const std::tuple<int, int, int> cases[] = {{10, 1, 10}, {10, 3, 30}, {10, 0, 10}, {10, -2, 10}, {0, 5, 0}};
    for (const auto& [tokens, level, activity] : cases) {
        EXPECT_EQ(Contributions::ActivityOf(tokens, level), activity) << tokens << " " << level;
    }
}
