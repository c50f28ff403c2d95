/*
 * Checks the rules by which a ship is built, upgraded and levelled, against the built-in tables.
 * Expected prices, parts and experience are read from the same rows that the rules use, so most
 * cases survive a change of the balance; the level cap of 20 is a fixed figure. A ShipProgress
 * holds the state of one ship: the queries judge it, while GainExp changes it in place and returns
 * what it took.
 */
#include "rules/ShipGrowth.h"

#include <gtest/gtest.h>

namespace {

using Rules::ShipProgress;
using Rules::ShipStage;

class ShipGrowth : public testing::Test {
protected:
    // The table holds totals counted from the start, not the step from one level to the next, so a
    // ship's Exp is compared with it directly and is not reset when the level rises.
    int ExpOfLevel(int level) const { return tables.At<Config::ships_exp>(level)->exp(); }
    // Costs hang on the quality of a ship, not on its number, so ships of one quality share a row.
    Row<Config::ship_cost> Cost(int shipId) const {
        return tables.At<Config::ship_cost>(tables.At<Config::ships>(shipId)->quality());
    }

    Tables tables = Tables::BuiltIn();
};

TEST_F(ShipGrowth, PricesGoByGradeAndStopAtTheLastEntry) {
    const auto cost = Cost(1);
    const int top = cost->lv_pices_size() - 1;
    EXPECT_EQ(Rules::TopGrade(tables, 1), top);
    EXPECT_EQ(Rules::BuildPrice(tables, 1, 0), cost->ship_prices(0));
    EXPECT_EQ(Rules::BuildParts(tables, 1, 2), cost->lv_pices(2));
    // Building reads the entry of the grade itself, while a grade-up or a module reads the one
    // after it: from grade 2 both look at entry 3.
    EXPECT_EQ(Rules::GradeUpPrice(tables, 1, 2), cost->ship_prices(3));
    EXPECT_EQ(Rules::ModulePrice(tables, 1, 2), cost->moudle_prices(3));
    EXPECT_EQ(Rules::ModuleParts(tables, 1, 2), cost->lv_pices(3));
    // Past either end the index is held to the list: the top grade and top + 5 give the last
    // entry, and -3 gives the first.
    EXPECT_EQ(Rules::ModuleParts(tables, 1, top), cost->lv_pices(top));
    EXPECT_EQ(Rules::GradeUpPrice(tables, 1, top + 5), cost->ship_prices(top));
    EXPECT_EQ(Rules::BuildPrice(tables, 1, -3), cost->ship_prices(0));
}

TEST_F(ShipGrowth, TheStageFollowsArenaBuildModulesAndGrade) {
    const int arena = tables.At<Config::ships>(1)->unlock_arena();
    const int top = Rules::TopGrade(tables, 1);
    struct Case {
        ShipProgress Ship;
        int Arena;
        ShipStage Stage;
    };
    // The rows follow the order in which the stages are decided. An arena too low locks even a
    // built ship, a single inactive module of the four keeps it at Modules, and from the top grade
    // on the modules no longer count.
    const Case cases[] = {
        {{.ShipId = 1, .Built = true}, arena - 1, ShipStage::Locked},
        {{.ShipId = 1}, arena, ShipStage::Unbuilt},
        {{.ShipId = 1, .Built = true, .Active = {true, true, false, true}}, arena, ShipStage::Modules},
        {{.ShipId = 1, .Built = true, .Active = {true, true, true, true}}, arena, ShipStage::GradeUp},
        {{.ShipId = 1, .Built = true, .Grade = top}, arena, ShipStage::TopGrade},
        {{.ShipId = 1, .Built = true, .Grade = top + 1, .Active = {true, true, true, true}},
         arena,
         ShipStage::TopGrade},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Rules::StageOf(tables, test.Ship, test.Arena), test.Stage) << static_cast<int>(test.Stage);
    }
}

TEST_F(ShipGrowth, BuildingNeedsEveryKindAndAnUpgradeAnyUnfinishedOne) {
    const int build = Rules::BuildParts(tables, 1, 0);
    const int module = Rules::ModuleParts(tables, 1, 0);
    const int top = Rules::TopGrade(tables, 1);
    ShipProgress ship{.ShipId = 1, .Parts = {build, build, build, build}};
    EXPECT_TRUE(Rules::CanBuild(tables, ship));
    // One part short in one kind is enough to refuse the build.
    ship.Parts[2] = build - 1;
    EXPECT_FALSE(Rules::CanBuild(tables, ship));

    // Only the second kind has enough parts and its module is already active, so those parts open
    // nothing. The same number in the fourth kind, whose module is inactive, does.
    ShipProgress built{.ShipId = 1, .Built = true, .Parts = {0, module, 0, 0}, .Active = {false, true, false, false}};
    EXPECT_FALSE(Rules::HasUpgradeReady(tables, built)) << "the parts lie in a module that is done";
    built.Parts[3] = module;
    EXPECT_TRUE(Rules::HasUpgradeReady(tables, built));
    built.Active = {true, true, true, true};
    // With all four modules active the grade-up needs no parts, so empty stocks still count as
    // ready, until the top grade ends it.
    built.Parts = {};
    EXPECT_TRUE(Rules::HasUpgradeReady(tables, built)) << "a grade-up is ready";
    built.Grade = top;
    EXPECT_FALSE(Rules::HasUpgradeReady(tables, built));
}

TEST_F(ShipGrowth, ExperienceStopsAtTheNextLevelWhileTheGradeIsShort) {
    const int last = Rules::LevelCount(tables);
    const int capOfGrade0 = Rules::LevelCapOfGrade(tables, 0);
    // The first case climbs to level 3 at grade 0, which a cap of 2 or less would prevent.
    ASSERT_GT(capOfGrade0, 2);
    struct Case {
        ShipProgress Before;
        int Gain;
        int Level;
        int Exp;
        bool CanGainAfter;
    };
    // At the cap of grade 0 experience fills up to the threshold of the next level and stops
    // there, with the level unchanged. Once the grade is 1, a gain of 0 is enough to turn that
    // stored experience into the level. Grade 99 holds nothing back, so there only the last level
    // ends the climb.
    const Case cases[] = {
        {{.Level = 1, .Exp = 0}, ExpOfLevel(3) + 1, 3, ExpOfLevel(3) + 1, true},
        {{.Level = capOfGrade0, .Exp = ExpOfLevel(capOfGrade0)},
         1'000'000,
         capOfGrade0,
         ExpOfLevel(capOfGrade0 + 1),
         false},
        {{.Level = capOfGrade0, .Exp = ExpOfLevel(capOfGrade0 + 1), .Grade = 1},
         0,
         capOfGrade0 + 1,
         ExpOfLevel(capOfGrade0 + 1),
         true},
        {{.Level = last, .Exp = ExpOfLevel(last), .Grade = 99}, 500, last, ExpOfLevel(last), false},
        {{.Level = last - 1, .Exp = ExpOfLevel(last - 1), .Grade = 99}, 1'000'000, last, ExpOfLevel(last), false},
    };
    for (const Case& test : cases) {
        ShipProgress ship = test.Before;
        ship.ShipId = 1;
        const int taken = Rules::GainExp(tables, ship, test.Gain);
        EXPECT_EQ(ship.Level, test.Level) << "from level " << test.Before.Level;
        EXPECT_EQ(ship.Exp, test.Exp) << "from level " << test.Before.Level;
        // What was taken is the real growth, not the gain offered: of the 1'000'000 at the cap,
        // only the distance to the next threshold is used.
        EXPECT_EQ(taken, test.Exp - test.Before.Exp);
        EXPECT_EQ(Rules::CanGainExp(tables, ship), test.CanGainAfter) << "from level " << test.Before.Level;
    }
}

TEST_F(ShipGrowth, TheLevelCapOfAGradeIsItsLastLevel) {
    EXPECT_EQ(Rules::LevelCapOfGrade(tables, 0), 20);
    EXPECT_EQ(Rules::LevelCapOfGrade(tables, 9), Rules::LevelCount(tables));
    // A grade outside the table yields 0 instead of throwing.
    EXPECT_EQ(Rules::LevelCapOfGrade(tables, 50), 0);
}

} // namespace

namespace {

TEST_F(ShipGrowth, WhatRemainsToBeUsedCountsTheGradesAboveAndSkipsADoneModule) {
    const auto parts = Cost(1)->lv_pices();
    const int top = Rules::TopGrade(tables, 1);
    int aboveOne = 0;
    // The module of grade g costs entry g + 1, so at grade 1 the parts still to be used begin at
    // entry 2. At grade 0 with the module done, entry 1 drops out and the same sum remains.
    for (int step = 2; step <= top; ++step) {
        aboveOne += parts[step];
    }
    EXPECT_EQ(Rules::PartsRemaining(tables, 1, 1, false), aboveOne);
    EXPECT_EQ(Rules::PartsRemaining(tables, 1, 0, true), aboveOne);
    EXPECT_EQ(Rules::PartsRemaining(tables, 1, top - 1, true), 0);
    EXPECT_EQ(Rules::PartsRemaining(tables, 1, top, false), 0);
}

} // namespace
