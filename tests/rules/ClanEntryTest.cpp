/*
 * Checks the score that a clan asks of new members. The clan names an arena by its place in the
 * table, counted from 1, and that arena's score is the threshold. Expected values are read from
 * the table itself, so they follow its changes.
 */
#include "rules/ClanEntry.h"

#include <gtest/gtest.h>

TEST(ClanEntry, TheRequiredScoreIsThatOfTheArenaInTheClansPlace) {
    const Tables tables = Tables::BuiltIn();
    const auto& arenas = tables.Get<Config::arena>()->records();
    ASSERT_GE(arenas.size(), 2);
    // the clan's place, the trophies that joining asks
    const std::pair<int, std::optional<int>> cases[] = {
        {1, arenas.Get(0).score()}, {2, arenas.Get(1).score()},        {arenas.size(), arenas.rbegin()->score()},
        {0, std::nullopt},          {arenas.size() + 1, std::nullopt}, {-1, std::nullopt},
    };
    for (const auto& [place, score] : cases) {
        EXPECT_EQ(ClanEntry::RequiredScore(tables, place), score) << place;
    }
}

TEST(ClanEntry, APlayerMeetsTheRequirementFromItsScoreOnAndNeverWhereTheClanNamesNoArena) {
    const Tables tables = Tables::BuiltIn();
    const int second = tables.Get<Config::arena>()->records(1).score();
    // the clan's place, the player's score, whether he meets it
    const std::tuple<int, int, bool> cases[] = {
        {2, second, true}, {2, second + 1, true}, {2, second - 1, false}, {0, 1000000, false}, {99999, 1000000, false},
    };
    // A place outside the table fails even at a score of 1000000: a missing requirement shuts
    // players out instead of letting them in.
    for (const auto& [place, score, meets] : cases) {
        EXPECT_EQ(ClanEntry::MeetsRequirement(tables, place, score), meets) << place << " " << score;
    }
}
