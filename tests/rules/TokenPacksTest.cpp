/*
 * Checks the bonus of a token pack: the first purchase gives the pack's count in place of the
 * row's extra, so 60 and 6 make 60, not 66.
 */
#include "rules/TokenPacks.h"

#include <gtest/gtest.h>

TEST(TokenPacks, TheFirstPurchaseGivesTheCountAgainAndLaterOnesTheRowsExtra) {
    // count, extra, first purchase, bonus
    const std::tuple<int, int, bool, int> cases[] = {{60, 6, true, 60}, {60, 6, false, 6}, {60, 0, false, 0}};
    for (const auto& [count, extra, isFirst, bonus] : cases) {
        Config::token_shop::Record pack;
        pack.set_num(count);
        pack.set_extra_num(extra);
        EXPECT_EQ(TokenPacks::BonusOf(pack, isFirst), bonus) << count << " " << extra << " " << isFirst;
    }
}
