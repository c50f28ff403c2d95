/*
 * Checks when a clan may send a round of wages and what that takes from its prestige. The clan's
 * level picks a row with the number of rounds and the prestige needed; the cost is a separate
 * number from the clan table, limited to what the clan holds.
 */
#include "rules/ClanWages.h"

#include "tests/support/TableEdits.h"

#include <gtest/gtest.h>

using ClanWages::Verdict;

TEST(ClanWages, ARoundNeedsARoundLeftAndTheLevelsPrestige) {
    Tables tables = Tables::BuiltIn();
    EditRow<Config::clan_lvup>(tables, 2, [](auto& level) {
        level.set_wage_max_count(2);
        level.set_wage_need_min_prestige(200);
    });
    const auto level = ClanWages::LevelRow(tables, 2);
    ASSERT_TRUE(level);
    // prestige, rounds sent, verdict, rounds left
    const std::tuple<std::int64_t, int, Verdict, int> cases[] = {
        {200, 0, Verdict::Sendable, 2},      {199, 0, Verdict::PrestigeShort, 2}, {5000, 1, Verdict::Sendable, 1},
        {5000, 2, Verdict::NoRoundsLeft, 0}, {0, 2, Verdict::NoRoundsLeft, 0},    {5000, 99, Verdict::NoRoundsLeft, 0},
    };
    // Running out of rounds is judged before prestige: 0 prestige with 2 rounds sent gives
    // NoRoundsLeft, not PrestigeShort. The rounds left stop at 0 even for 99 sent.
    for (const auto& [prestige, sent, verdict, left] : cases) {
        EXPECT_EQ(ClanWages::Judge(*level, prestige, sent), verdict) << prestige << " " << sent;
        EXPECT_EQ(ClanWages::RoundsLeft(*level, sent), left) << sent;
    }
}

TEST(ClanWages, LevelsBelowOneCountAsOneAndAMissingLevelHasNoRow) {
    const Tables tables = Tables::BuiltIn();
    const auto& rows = tables.Get<Config::clan_lvup>()->records();
    EXPECT_EQ(ClanWages::LevelRow(tables, 0).Get(), &rows.Get(0));
    EXPECT_EQ(ClanWages::LevelRow(tables, -3).Get(), &rows.Get(0));
    EXPECT_FALSE(ClanWages::LevelRow(tables, rows.size() + 1));
}

TEST(ClanWages, ARoundTakesItsCostButNeverMoreThanTheClanHolds) {
    Tables tables = Tables::BuiltIn();
    EditRow<Config::clan>(tables, 1, [](auto& clan) { clan.set_wage_cost(150); });
    // prestige held, prestige spent
    const std::pair<std::int64_t, std::int64_t> cases[] = {{1000, 150}, {150, 150}, {120, 120}, {0, 0}, {-5, 0}};
    // 120 held against a cost of 150 spends 120, and a negative balance spends 0 rather than
    // giving any back.
    for (const auto& [held, spent] : cases) {
        EXPECT_EQ(ClanWages::PrestigeSpent(tables, held), spent) << held;
    }
}
