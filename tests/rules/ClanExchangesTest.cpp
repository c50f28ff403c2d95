/*
 * Checks two exchanges that multiply a count by a number from the clan table: what clan tokens
 * cost, and what prestige they buy.
 */
#include "rules/ClanExchanges.h"
#include "tests/support/TableEdits.h"

#include <gtest/gtest.h>

using namespace ClanExchanges;

TEST(ClanExchanges, ClanTokensCostTheTablesPriceEachAndAreNotSoldBelowOne) {
    Tables tables = Tables::BuiltIn();
    // price, clan tokens bought, whether they are sold, their price
    const std::tuple<int, int, bool, std::int64_t> cases[] = {
        {10, 3, true, 30}, {1, 1, true, 1}, {0, 3, false, 0}, {-5, 3, false, -15}, {100000, 100000, true, 10000000000},
    };
    // The price is multiplied out even when nothing is sold, -5 * 3 = -15, so only SellsClanTokens
    // tells whether there is a sale. 100000 * 100000 needs more than 32 bits.
    for (const auto& [price, bought, sold, cost] : cases) {
        EditRow<Config::clan>(tables, 1, [&](auto& clan) { clan.set_clan_token_price(price); });
        EXPECT_EQ(SellsClanTokens(tables), sold) << price;
        EXPECT_EQ(ClanTokensPrice(tables, bought), cost) << price << " " << bought;
    }
}

TEST(ClanExchanges, EachOfTheClansTokensBuysTheTablesPrestige) {
    Tables tables = Tables::BuiltIn();
    EditRow<Config::clan>(tables, 1, [](auto& clan) { clan.set_clan_token_buy_prestige(4); });
    EXPECT_EQ(PrestigeFor(tables, 0), 0);
    EXPECT_EQ(PrestigeFor(tables, 25), 100);
    EXPECT_EQ(PrestigeFor(tables, 3000000000), 12000000000);
}
