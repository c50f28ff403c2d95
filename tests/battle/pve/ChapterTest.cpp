/*
 * Plays chapters against the rig's server, with a ChapterPlayer standing in for the screen and
 * answering the dialogs. A test enters a chapter, closes the offer with GoOn, and wins the level
 * by fighting or by sinking the enemies outright. It then looks at the open dialog, the ships and
 * the progress the server has stored. The last test needs no battle and checks only the plans
 * drawn for endless levels.
 */
#include "battle/ai/WayPoints.h"
#include "battle/pve/BossTorpedo.h"
#include "data/LanguagesTool.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "tests/battle/pve/ChapterPlayer.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Dialog = ChapterPlayer::Dialog;

/// A chapter against the real server, whose dialogs the test answers.
class Chapter : public testing::Test {
protected:
    static PVPMgrPve& Manager() { return ChapterPlayer::Manager(); }

    // Looked up in the server's accounts on each call, so it shows what the server has stored and
    // not what the client believes.
    const Server::ChapterProgress& Progress() {
        return rig.TheServer().Players().All().at(GameData::MyPlayerInfo->id).chapters();
    }

    /// In the tables.
    static int EnemiesOf(int chapter, int level) {
        // Rows of the chapter are kept in table order, and levels count from 1: level 10 of
        // chapter 2 is the row at index 9 among those with area 2. A level past the end makes at()
        // throw.
        std::vector<Config::pve::Record> levels;
        std::ranges::copy_if(CfgMgr::GetTable<Config::pve>()->records(), std::back_inserter(levels),
                             [=](const Config::pve::Record& row) { return row.area() == chapter; });
        return levels.at(level - 1).ai_ship_id_size();
    }

    /// Of one stack.
    static int PercentOf(ChapterBuff buff) {
        return CfgMgr::GetRecordById<Config::pve_buff>(static_cast<int>(buff))->param();
    }

    // Declared before the player, who is built with a reference to it.
    BattleRig rig;
    ChapterPlayer player{rig};
};

TEST_F(Chapter, TheFirstLevelsAreWonByFighting) {
    player.Enter();
    EXPECT_EQ(player.open, Dialog::Buffs);
    // No enemies are there until the first offer has been answered.
    EXPECT_TRUE(Manager().Enemys.empty());
    for (int level = 1; level <= 2; ++level) {
        player.GoOn();
        // Damage carries over between levels, so the hull is refilled to give each fight an equal
        // start.
        rig.Own().SetCurHP(rig.Own().MaxHP());
        const LevelOutcome outcome = player.FightLevel(level, 180);
        rig.Shoot(fmt::format("chapter_level{}", level));
        ASSERT_TRUE(outcome.Won);
        ASSERT_EQ(player.open, Dialog::Buffs);
        // The server already points at the next level while the offer is open, and has stored the
        // hit points left from this one.
        EXPECT_EQ(Progress().run().level(), level + 1);
        EXPECT_EQ(Progress().run().hp(), rig.Own().CurHP());
    }
    EXPECT_GT(rig.Display().Damage[Weapon::MainGun], 0);
}

TEST_F(Chapter, AWholeChapterKeepsHitPointsAndBuffsAndEndsAsCleared) {
    player.Enter();
    // Ambush is taken once, yet one enemy has to start hurt on each of the ten levels. That shows
    // that a buff lasts for the whole run.
    player.GoOn(ChapterBuff::Ambush);
    // Set once before the loop, and expected unchanged at the start of every level, since sinking
    // the enemies outright costs the player nothing.
    rig.Own().SetCurHP(rig.Own().MaxHP() / 2);
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        const auto& enemies = Manager().Enemys;
        const auto isHurt = [](const Ref<ShipControl>& enemy) { return enemy->CurHP() < enemy->MaxHP(); };
        const auto isMarked = [](const Ref<ShipControl>& enemy) { return enemy->Info()->CoatingId == -1; };
        EXPECT_EQ(std::ranges::count_if(enemies, isHurt), 1);
        // Levels 5 and 10 have one marked enemy, the others none.
        EXPECT_EQ(std::ranges::count_if(enemies, isMarked), level % 5 == 0 ? 1 : 0);
        EXPECT_EQ(Manager().Ships.size(), enemies.size() + 1);
        EXPECT_EQ(rig.Own().CurHP(), rig.Own().MaxHP() / 2);
        EXPECT_TRUE(std::ranges::none_of(Scenes::FindAll<BossTorpedo>(), [](auto& it) { return it->IsRunning(); }));

        // Fired just before the level is won, so that the check for running torpedoes in the next
        // pass has something left over to find.
        rig.Own().FireTorpedo3({0, 0, 1000});
        player.WinLevel();
        // After the tenth level the run is over and there is no next level to go on to.
        if (level < 10) {
            player.GoOn();
        }
    }
    EXPECT_EQ(player.end, ChapterEnd::Cleared);
    EXPECT_EQ(Progress().chapters_cleared(), 1);
}

TEST_F(Chapter, ThePlayerIsRevivedOnce) {
    player.Enter();
    player.GoOn();
    player.WinLevel();
    player.GoOn();
    rig.Own().SetCurHP(0);
    player.AwaitDialog();
    // The dialog is put back to None as it is compared. AwaitDialog returns at once while one is
    // open, so the wait after the second sinking would otherwise see this old one.
    ASSERT_EQ(std::exchange(player.open, Dialog::None), Dialog::Revival);
    // The ship lies sunk for 12 seconds first, so the revival has to restore its movement and its
    // node as well as its hit points.
    rig.RunFor(12);
    Manager().Rebirth();
    rig.Step(2);
    EXPECT_EQ(rig.Own().CurHP(), rig.Own().MaxHP());
    EXPECT_TRUE(rig.Own().CanMove() && rig.Own().GetNode()->Active());

    // Going down with the last enemy is a loss.
    rig.Own().SetCurHP(0);
    player.WinLevel();
    EXPECT_EQ(player.end, ChapterEnd::NewBest);
    EXPECT_FALSE(Progress().run().running());
}

TEST_F(Chapter, AContinuedRunKeepsItsHitPointsAndTimeOutOffersNoRevival) {
    // A continued run starts with its enemies in place and the given hit points, with no offer to
    // answer first.
    player.Enter(2, 10, 777);
    EXPECT_EQ(rig.Own().CurHP(), 777);
    EXPECT_EQ(std::ssize(Manager().Enemys), EnemiesOf(2, 10));
    // The display reports a time-out as soon as this is zero or less. Only a text may follow, and
    // no dialog.
    player.secondsLeft = 0;
    rig.RunFor(3);
    EXPECT_EQ(player.open, Dialog::None);
    EXPECT_EQ(rig.Display().Texts, std::vector<std::string>{"[[pve_time_out]]"});
}

TEST_F(Chapter, AHitIsStrengthenedByBuffsAndSparesFriends) {
    player.Enter(2, 10);
    // The second enemy is needed as the friend who gets hit at the end.
    ASSERT_GE(EnemiesOf(2, 10), 2);
    ShipControl& own = rig.Own();
    ShipControl& enemy = rig.Enemy();
    // Lowered so that there is room for the drained points to show.
    own.SetCurHP(1000);
    BattleInfo::Ins->AddCurBuffs(static_cast<int>(ChapterBuff::MainDamage));
    BattleInfo::Ins->AddCurBuffs(static_cast<int>(ChapterBuff::GreatDrain));
    // The hit is delivered straight to the collider, with no shell in flight. The sums are in
    // whole numbers: if the damage buff were 25 percent, 400 would become 500, and a drain of 10
    // percent would then bring the player from 1000 to 1050.
    LocalHit{.Shot = {400}, .Attacker = &own}.DeliverOnContact(*enemy.Get<Collider>(), Weapon::MainGun);
    const int dealt = 400 + 400 * PercentOf(ChapterBuff::MainDamage) / 100;
    EXPECT_EQ(enemy.CurHP(), enemy.MaxHP() - dealt);
    EXPECT_EQ(own.CurHP(), 1000 + dealt * PercentOf(ChapterBuff::GreatDrain) / 100);
    EXPECT_EQ(rig.Display().Damage[Weapon::MainGun], dealt);

    LocalHit{.Shot = {400}, .Attacker = &enemy}.DeliverOnContact(*rig.Enemy(1).Get<Collider>(), Weapon::MainGun);
    EXPECT_EQ(rig.Enemy(1).CurHP(), rig.Enemy(1).MaxHP());
}

TEST_F(Chapter, EveryMapLeavesItsStartsAndWayPointsInOpenWater) {
    // Enter maps chapters 1 to 4 to the scenes of the same number and those above 10 to the fifth,
    // so these five cover every scene it can choose.
    for (const int chapter : {1, 2, 3, 4, 11}) {
        SCOPED_TRACE(chapter);
        player.Enter(chapter, 5);
        rig.RunFor(1);
        rig.Shoot(fmt::format("chapter_map{}", chapter));
        EXPECT_GE(AIMgrPVE::Ins->Points.size(), 8U);
        for (const auto& [id, ship] : Manager().Ships) {
            EXPECT_FALSE(Physics::AnyInSphere(ship->Position(), 40, {"Obstacle"}));
        }
    }
}

TEST_F(Chapter, EndlessLevelsShareOutTheirPool) {
    const auto settings = CfgMgr::Settings<Config::pve_config>();
    const auto poolOf = [&](int level) {
        // Each level adds a fixed amount to the pool, and every fifth level 10 more.
        return settings->f_mode_enemy_start_lv() + level * settings->f_mode_enemy_add_lv() + (level % 5 == 0 ? 10 : 0);
    };
    const int legendaryStart = CfgMgr::GetRecordByQuality<Config::ship_cost>(4)->start_lv();
    const EndlessLevels levels({10, 4, 1});
    // Plans differ from draw to draw, so the rules are checked on many of them.
    for (int draw = 0; draw < 100; ++draw) {
        const LevelPlan early = levels.Generate(5);
        // The pool is divided by one less than the number of enemies, rounding down. With a pool
        // of 90 and four enemies the share is 30, and the marked enemy must be from level 30 up to
        // 49.
        const int largeShare = poolOf(5) / (static_cast<int>(early.Enemies.size()) - 1);
        EXPECT_TRUE(early.Enemies.size() == 3 || early.Enemies.size() == 4);
        EXPECT_TRUE(early.Enemies[0].IsMarked);
        EXPECT_TRUE(early.Enemies[0].Level >= largeShare && early.Enemies[0].Level < largeShare + 20);
        // A name key without a text would come back unchanged.
        EXPECT_NE(LanguagesTool::ConvertKey(early.Enemies[0].NameKey), early.Enemies[0].NameKey);
        // Ship 10 may come last only if its level reaches the start level for quality 4.
        EXPECT_TRUE(early.Enemies.back().ShipId != 10 || early.Enemies.back().Level >= legendaryStart);

        std::set<int> slots;
        int pool = 0;
        // Binding the loop to a member of the returned plan keeps the whole temporary alive until
        // the loop ends.
        for (const LevelPlan::Enemy& enemy : levels.Generate(71).Enemies) {
            slots.insert(enemy.Slot);
            // Levels stop at 200, so what an enemy has beyond that is counted in ExtraLevels. Only
            // both together add up to the pool.
            pool += enemy.Level + enemy.ExtraLevels;
            EXPECT_LE(enemy.Level, 200);
        }
        // The set drops duplicates, so five entries mean five different slots.
        EXPECT_EQ(slots.size(), 5U);
        EXPECT_EQ(pool, poolOf(71));
    }
}

} // namespace
