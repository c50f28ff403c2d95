/*
 * With the cap set to 30, a clan is full from 30 members on, and the count after a join stops
 * there: 29 gives 30, and so do 30 and 31.
 */
#include "rules/ClanCap.h"

#include "tests/support/TableEdits.h"

#include <gtest/gtest.h>

TEST(ClanCap, AClanIsFullFromTheTablesCapUpAndAJoinNeverCountsPastIt) {
    Tables tables = Tables::BuiltIn();
    EditRow<Config::clan>(tables, 1, [](auto& clan) { clan.set_max_member(30); });
    // members, full, count after one more joined
    const std::tuple<int, bool, int> cases[] = {
        {0, false, 1}, {1, false, 2}, {29, false, 30}, {30, true, 30}, {31, true, 30},
    };
    for (const auto& [members, full, afterJoining] : cases) {
        EXPECT_EQ(ClanCap::IsFull(tables, members), full) << members;
        EXPECT_EQ(ClanCap::AfterJoining(tables, members), afterJoining) << members;
    }
    EXPECT_EQ(ClanCap::MaxMember(tables), 30);
}
