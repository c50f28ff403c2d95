/*
 * Checks that a clan's purse pays a price of several amounts whole or leaves every balance alone,
 * and that a grant below zero adds nothing. The balances are read from the clan record that the
 * purse was given.
 */
#include "server/records/ClanPurse.h"

#include <gtest/gtest.h>

namespace {

using Server::ClanAmount;
using Server::ClanCurrency;
using Server::ClanPurse;

Server::Clan ClanWith(std::int64_t fund, std::int64_t tokens, std::int64_t prestige) {
    Server::Clan clan;
    clan.set_fund(fund);
    clan.set_token(tokens);
    clan.set_prestige(prestige);
    return clan;
}

TEST(ClanPurse, PaysAWholePriceOrNothing) {
    struct Case {
        const char* Name;
        std::vector<ClanAmount> Price;
        bool Paid;
        std::int64_t Fund, Tokens, Prestige;
    };
    // Amounts of one currency count together: 60 and 60 make 120, more than the 100 held, though
    // each alone would fit, while 60 and 40 empty the fund exactly.
    const std::vector<Case> cases = {
        {"all of each",
         {{ClanCurrency::Fund, 100}, {ClanCurrency::Tokens, 20}, {ClanCurrency::Prestige, 5}},
         true,
         0,
         0,
         0},
        {"one short", {{ClanCurrency::Fund, 100}, {ClanCurrency::Tokens, 21}}, false, 100, 20, 5},
        {"two of one kind summed", {{ClanCurrency::Fund, 60}, {ClanCurrency::Fund, 60}}, false, 100, 20, 5},
        {"two of one kind within", {{ClanCurrency::Fund, 60}, {ClanCurrency::Fund, 40}}, true, 0, 20, 5},
        {"a negative amount", {{ClanCurrency::Prestige, -5}}, false, 100, 20, 5},
        {"nothing", {{ClanCurrency::Tokens, 0}}, true, 100, 20, 5},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        Server::Clan clan = ClanWith(100, 20, 5);
        // Asked before paying, since the payment changes the clan: after the first case nothing is
        // left to afford the same price.
        EXPECT_EQ(ClanPurse::Affords(clan, each.Price), each.Paid);
        EXPECT_EQ(ClanPurse(clan).Pay(each.Price), each.Paid);
        EXPECT_EQ(clan.fund(), each.Fund);
        EXPECT_EQ(clan.token(), each.Tokens);
        EXPECT_EQ(clan.prestige(), each.Prestige);
    }
}

TEST(ClanPurse, GrantsOnlyWhatIsNotNegative) {
    Server::Clan clan = ClanWith(100, 20, 5);
    ClanPurse purse(clan);
    purse.Grant({ClanCurrency::Prestige, 40});
    purse.Grant({ClanCurrency::Fund, -30});
    EXPECT_EQ(clan.prestige(), 45);
    EXPECT_EQ(clan.fund(), 100);
    EXPECT_EQ(ClanPurse::Balance(clan, ClanCurrency::Tokens), 20);
}

} // namespace
