/*
 * A change is free while the changes already made do not exceed the table's count: with a count of
 * 1, the first two cost nothing and the third costs 100.
 */
#include "rules/Renaming.h"
#include "tests/support/TableEdits.h"

#include <gtest/gtest.h>

TEST(Renaming, ChangesAreFreeUpToTheTablesCountAndThenCostItsGems) {
    Tables tables = Tables::BuiltIn();
    EditRow<Config::rename_cost>(tables, 1, [](auto& terms) {
        terms.set_times(1);
        terms.set_cost(100);
    });
    // changes made, price of the next
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 100}, {7, 100}};
    for (const auto& [done, price] : cases) {
        EXPECT_EQ(Renaming::PriceAfter(tables, done), price) << done;
    }
}
