/*
 * Checks which rank band a rank falls in and what it pays, and which level and gems each chapter
 * reward stands for. The band tests run on a small fixed table put over the built-in one, so their
 * numbers can be worked by hand. The chapter test reads its expected values from the built-in
 * tables and so follows changes to them.
 */
#include "rules/ChapterRewards.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

/// Bands ending at ranks 1, 3, 10 and 1000, paying 400, 300, 200 and 100 gems.
Tables WithBands() {
    Tables tables = Tables::BuiltIn();
    auto bands = std::make_unique<Config::pve_f_mode_rank>(*tables.Get<Config::pve_f_mode_rank>());
    bands->clear_records();
    const std::pair<int, int> rows[] = {{1, 400}, {3, 300}, {10, 200}, {1000, 100}};
    for (const auto& [last, gems] : rows) {
        Config::pve_f_mode_rank::Record& band = *bands->add_records();
        // The size is read after the row was added, so ids run from 1 to 4, while the tests count
        // bands from 0.
        band.set_id(bands->records_size());
        band.set_rank(last);
        band.set_reward_gem(gems);
    }
    tables.Put(std::move(bands));
    return tables;
}

} // namespace

TEST(ChapterRewards, EachFormOfTheRankBandsAgreesWithTheBands) {
    const Tables tables = WithBands();
    // rank, band reaching down to it, its gems, band told, gems earned
    const std::tuple<int, std::optional<int>, int, int, int> cases[] = {
        {1, 0, 400, 0, 400},    {2, 1, 300, 1, 300}, {3, 1, 300, 1, 300}, {5, 2, 200, 2, 200},
        {1000, 3, 100, 3, 100}, {1001, {}, 0, 3, 0}, {0, 0, 400, 3, 0},   {-1, 0, 400, 3, 0},
    };
    // The four calls part ways outside the bands. Rank 1001 reaches no band and earns 0, yet the
    // band shown is the last, 3. Ranks 0 and -1 satisfy the plain search, which gives band 0 and
    // its 400 gems, but they are shown band 3 and earn nothing.
    for (const auto& [rank, band, gems, shown, earned] : cases) {
        EXPECT_EQ(ChapterRewards::BandReaching(tables, rank), band) << rank;
        EXPECT_EQ(ChapterRewards::GemsReaching(tables, rank), gems) << rank;
        EXPECT_EQ(ChapterRewards::ShownBand(tables, rank), shown) << rank;
        EXPECT_EQ(ChapterRewards::EarnedGems(tables, rank), earned) << rank;
    }
}

TEST(ChapterRewards, EachBandStartsAfterTheOneBeforeAndPaysItsGems) {
    const Tables tables = WithBands();
    // band, first and last rank, gems
    const std::tuple<int, std::pair<int, int>, int> cases[] = {
        {0, {1, 1}, 400}, {1, {2, 3}, 300}, {2, {4, 10}, 200}, {3, {11, 1000}, 100}};
    for (const auto& [band, ranks, gems] : cases) {
        EXPECT_EQ(ChapterRewards::RanksOf(tables, band), ranks) << band;
        EXPECT_EQ(ChapterRewards::GemsOf(tables, band), gems) << band;
    }
    // Four bands have indexes 0 to 3, so 4 and -1 are the nearest outside; they throw instead of
    // being clamped.
    EXPECT_ANY_THROW(ChapterRewards::RanksOf(tables, 4));
    EXPECT_ANY_THROW(ChapterRewards::GemsOf(tables, -1));
}

TEST(ChapterRewards, ChaptersEndWhereTheirRowEndsAndTheFinalModeNever) {
    const Tables tables = Tables::BuiltIn();
    const auto row = tables.At<Config::pve_reward>(1);
    const int last = row->level_size() - 1;
    const auto settings = tables.Settings<Config::pve_config>();
    const int every = settings->f_mode_reward_level();
    const int gems = settings->f_mode_reward_gem();
    // chapter, index, level and gems when there is a reward
    const std::tuple<int, int, std::optional<std::pair<int, int>>> cases[] = {
        {1, 0, std::pair(row->level(0), row->reward_gem(0))},
        {1, last, std::pair(row->level(last), row->reward_gem(last))},
        {1, last + 1, std::nullopt},
        {1, -1, std::nullopt},
        {99, 0, std::nullopt},
        {ChapterRewards::FinalChapter, 0, std::pair(every, gems)},
        {ChapterRewards::FinalChapter, 499, std::pair(every * 500, gems)},
        {ChapterRewards::FinalChapter, std::numeric_limits<int>::max(),
         std::pair(std::numeric_limits<int>::max(), gems)},
    };
    // The final mode has no list to run out of: index 499 asks for every * 500. At the largest int
    // that product would overflow, so the level stops at the largest int.
    for (const auto& [chapter, index, expected] : cases) {
        const auto reward = ChapterRewards::At(tables, chapter, index);
        ASSERT_EQ(reward.has_value(), expected.has_value()) << chapter << " " << index;
        if (reward) {
            EXPECT_EQ(std::pair(reward->Level, reward->Gems), *expected) << chapter << " " << index;
        }
    }
}
