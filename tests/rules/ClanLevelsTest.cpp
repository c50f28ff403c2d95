/*
 * Raising level n is priced by row n - 1, except that level 0 shares the first row with level 1;
 * from the top level on the answer is null. Addresses are compared, so a copy of the row would
 * fail.
 */
#include "rules/ClanLevels.h"

#include <gtest/gtest.h>

TEST(ClanLevels, EachLevelBelowTheTopIsRaisedAtItsOwnRow) {
    const Tables tables = Tables::BuiltIn();
    const auto& rows = tables.Get<Config::clan_lvup>()->records();
    const int top = rows.size();
    ASSERT_GE(top, 2);
    // level, row of its price (-1 for none)
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {top - 1, top - 2}, {top, -1}, {top + 3, -1}};
    for (const auto& [level, row] : cases) {
        const Config::clan_lvup::Record* price = ClanLevels::NextPrice(tables, level);
        EXPECT_EQ(price, row < 0 ? nullptr : &rows.Get(row)) << level;
    }
}
