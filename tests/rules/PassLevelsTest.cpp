/*
 * Checks what a pass level still holds for a player, which vip offers sell to him, and how the
 * list of levels is built from the reward table. There a free row makes a level, and a paid row
 * attaches to the level it names.
 */
#include "rules/PassLevels.h"

#include <gtest/gtest.h>

using namespace PassLevels;

TEST(PassLevels, ALevelIsDoneOrHoldsARewardByWhatWasTakenAndTheVip) {
    // state, level, vip, holds a reward to take, done
    const std::tuple<int, int, int, bool, bool> cases[] = {
        {NothingTaken, 0, NoVip, true, false},  {NothingTaken, 3, LargerVip, true, false},
        {FreeTaken, 3, NoVip, false, false},    {FreeTaken, 3, PlainVip, true, false},
        {FreeTaken, 3, LargerVip, true, false}, {FreeTaken, 0, NoVip, false, false},
        {FreeTaken, 0, PlainVip, false, true},  {BothTaken, 3, PlainVip, false, true},
        {BothTaken, 0, NoVip, false, true},
    };
    // Having nothing to take is not the same as being done: with the free reward taken and no vip,
    // both answers are false. At level 0 a vip has nothing more to take after the free reward, so
    // there the level is done.
    for (const auto& [state, level, vip, toTake, done] : cases) {
        EXPECT_EQ(HasRewardToTake(state, level, vip), toTake) << state << " " << level << " " << vip;
        EXPECT_EQ(IsDone(state, level, vip), done) << state << " " << level << " " << vip;
    }
}

TEST(PassLevels, EitherTierHoldsTheVip) {
    const std::pair<int, bool> cases[] = {{NoVip, false}, {PlainVip, true}, {LargerVip, true}};
    for (const auto& [vip, holds] : cases) {
        EXPECT_EQ(HoldsVip(vip), holds) << vip;
    }
}

TEST(PassLevels, ThePlainPassSellsToNoVipAndTheLargerOneOverThePlain) {
    constexpr int OtherRow = 86;
    // vip held, whether the plain offer, the larger one and another row sell to him
    const std::tuple<int, bool, bool, bool> cases[] = {
        {NoVip, true, true, false}, {PlainVip, false, true, false}, {LargerVip, false, false, false}};
    for (const auto& [vip, plain, larger, other] : cases) {
        EXPECT_EQ(IsVipOnSale(vip, PlainVipOffer), plain) << vip;
        EXPECT_EQ(IsVipOnSale(vip, LargerVipOffer), larger) << vip;
        EXPECT_EQ(IsVipOnSale(vip, OtherRow), other) << vip;
    }
}

TEST(PassLevels, EachFreeRowOfTheSeasonIsALevelWithThePaidRowThatNamesIt) {
    const Tables tables = Tables::BuiltIn();
    const auto& rows = tables.Get<Config::battle_pass_reward>()->records();
    const std::vector<Level> levels = Of(tables, 1);
    ASSERT_FALSE(levels.empty());
    int sum = 0;
    int place = 0;
    for (const auto& row : rows) {
        if (row.season() != 1 || row.is_buy() != 0) {
            continue;
        }
        ASSERT_LT(place, std::ssize(levels));
        // The table gives the score that each level adds, while NeedScore is the total from the
        // start: steps of 10 and 20 would give 10 and 30.
        sum += row.need_score();
        // Levels point at the table's own rows, so the tables must outlive them.
        EXPECT_EQ(levels[place].Free, &row);
        EXPECT_EQ(levels[place].NeedScore, sum);
        ++place;
    }
    EXPECT_EQ(place, std::ssize(levels));
    for (const auto& row : rows) {
        // A paid row names its level by an index from 1; rows whose index lies outside the levels
        // are passed over.
        if (row.season() == 1 && row.is_buy() != 0 && row.index() >= 1 && row.index() <= std::ssize(levels)) {
            EXPECT_EQ(levels[row.index() - 1].Paid, &row) << row.index();
        }
    }
    EXPECT_TRUE(Of(tables, -5).empty());
}
