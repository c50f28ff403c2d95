/*
 * Checks which scores may join a host's team, at both edges of each band. Below the ram's unlock
 * score guests must stay below it too; from there on they must have reached it and may lie a fixed
 * difference above the host, until the free score lifts that limit.
 */
#include "rules/TeamBand.h"

#include <gtest/gtest.h>

TEST(TeamBand, FollowsTheHostsScoreThroughTheThreeBands) {
    const Tables tables = Tables::BuiltIn();
    const int ram = tables.Settings<Config::game_config>()->ram_unlock_score();
    const auto team = tables.Settings<Config::team_battle_config>();
    const int free = team->free_score();
    const int diff = team->diff_max_score();
    // Without this gap there would be no middle band, and the cases would contradict each other.
    ASSERT_LT(ram, free);
    const std::tuple<int, int, int, bool> cases[] = {
        {0, 0, ram - 1, false},        {ram - 1, 0, ram - 1, false},
        {ram, ram, ram + diff, false}, {free - 1, ram, free - 1 + diff, false},
        {free, ram, 999999, true},
    };
    for (const auto& [host, low, high, open] : cases) {
        const TeamBand band = TeamBand::Of(tables, host);
        EXPECT_EQ(band.Low, low) << host;
        EXPECT_EQ(band.High, high) << host;
        EXPECT_EQ(band.Open, open) << host;
        EXPECT_TRUE(band.Admits(high)) << host;
        EXPECT_FALSE(band.Admits(high + 1)) << host;
    }
}
