// The chapters and the boss played under a driver, as a player who steers and fires would. They hold the curve of the
// tables: what a fleet of some strength can win, and what it cannot.

#include "battle/pve/boss/ShipBoss.h"
#include "tests/battle/pve/BossHunter.h"
#include "tests/battle/pve/ChapterPlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

/// Seconds that one level may take before the test gives up on it.
constexpr float LongestLevel = 300;

constexpr Fleet Newcomer{.ShipLevel = 1, .CaptainLevel = 1};
constexpr Fleet MidGame{.ShipLevel = 60, .CaptainLevel = 5};
constexpr Fleet FullyGrown{.ShipLevel = 190, .CaptainLevel = 10};

/// How far the fleet got in each run: the levels won.
std::vector<int> LevelsWon(const Fleet& fleet, int chapter, int runs) {
    std::vector<int> won;
    for (int seed = 1; seed <= runs; ++seed) {
        BattleRig rig;
        ChapterPlayer player(rig);
        ChapterPlayer::Muster(fleet);
        const std::vector<LevelOutcome> levels = player.PlayRun(chapter, seed, LongestLevel);
        won.push_back(static_cast<int>(std::ranges::count_if(levels, &LevelOutcome::Won)));
    }
    return won;
}

TEST(Difficulty, ANewcomerCanClearTheFirstChapterButNotTheThird) {
    EXPECT_THAT(LevelsWon(Newcomer, 1, 2), testing::Contains(10));
    EXPECT_THAT(LevelsWon(Newcomer, 3, 1), testing::Each(testing::Lt(10)));
}

TEST(Difficulty, TheLastChapterAsksForAFullyGrownFleet) {
    EXPECT_THAT(LevelsWon(MidGame, 10, 1), testing::Each(testing::Lt(5)));
    EXPECT_THAT(LevelsWon(FullyGrown, 10, 4), testing::Contains(10));
}

/// The damage that the fleet deals to the boss of that level in one battle.
int DamageToBoss(const Fleet& fleet, int level) {
    BattleRig rig;
    ChapterPlayer::Muster(fleet);
    const auto boss = CfgMgr::GetRecordByLv<Config::boss_lv>(level);
    GameData::BattleMode = GameConfig::BM_Boss;
    GameData::MyPlayerInfo->nowShip = ChapterPlayer::StartingShip;
    GameData::BossMaxHP = boss->hp();
    GameData::BossCurHP = boss->hp();
    GameData::BossCannonDamage = boss->main_damage();
    GameData::BossTorpedoDamage = boss->sub_damage();
    rig.EnterLocalBattle("battle_boss");
    rig.Own().GetNode()->Add<BossHunter>();
    Random::Seed(1);
    rig.RunFor(static_cast<float>(CfgMgr::Settings<Config::boss_config>()->battle_duration_time()) + 1);
    EXPECT_TRUE(Battle::IsOver());
    EXPECT_FALSE(Boss::Ins->Die);
    return BattleInfo::Ins->Damage2Boss;
}

/// A boss lives for the free battles of a day, or a few more at the top, against the fleet that its level expects.
TEST(Difficulty, ABossTakesTheFreeBattlesOfADayOrAFewMore) {
    const int freeBattles = CfgMgr::Settings<Config::boss_config>()->battle_free_count();
    for (const auto& [fleet, level, most] : {std::tuple{Newcomer, 1, freeBattles + 1}, {FullyGrown, 20, 10}}) {
        SCOPED_TRACE(level);
        const int hp = CfgMgr::GetRecordByLv<Config::boss_lv>(level)->hp();
        const int dealt = DamageToBoss(fleet, level);
        ASSERT_GT(dealt, 0);
        const int battles = (hp + dealt - 1) / dealt;
        EXPECT_GE(battles, freeBattles);
        EXPECT_LE(battles, most);
    }
}

} // namespace
