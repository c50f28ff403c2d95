/*
 * Checks the title bar of a boss battle and of a chapter against the state of the battle. Both
 * tests enter the menu, fill in GameData and load the loading scene, which leads on to the battle
 * scene of the chosen mode. From there they compare the bar's texts before and after shots, lost
 * hit points, a pause or the end of the clock.
 */
#include "battle/pve/boss/Boss.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Scenes.h"
#include "tests/journeys/hud/HudRig.h"
#include "ui/battle/chapter/buffs/PveChooseBuffItemUI.h"
#include "ui/battle/results/BossBattleRecordMgr.h"
#include "ui/battle/titles/PveTitleUI.h"

#include <gtest/gtest.h>

namespace {

TEST(Titles, TheBossIsLockedAndShotAtUntilTheClockEndsTheBattle) {
    HudRig rig;
    rig.EnterMenu();
    // The mode and the hit points are set before the loading scene starts, as the battle and its
    // title are built from them.
    GameData::BattleMode = GameConfig::BM_Boss;
    GameData::BossMaxHP = 50'000;
    GameData::BossCurHP = 40'000;
    Scenes::Load("loading");
    rig.WaitForScene("battle_boss");
    rig.WaitFor("cannon");
    EXPECT_EQ(rig.TextOf("Title/Hp"), "40000/50000");
    EXPECT_FALSE(rig.IsShown("Chat") || rig.IsShown("VsPanel") || rig.IsShown("ShipSkill"));

    // The ship lies 150 south of the boss with its bow to the east, so its broadside faces the
    // target and the view at 0 looks straight at it.
    rig.Own().InitPos(Boss::Ins->GetNode()->Position() - Axis::Forward * 150.0f, FromYaw(90));
    rig.View().SetRotation(FromYaw(0));
    rig.RunFor(0.2f);
    rig.Tap("cannon");
    rig.WaitFor("HitTips");
    rig.RunFor(0.2f);
    rig.Shoot("hud/boss");
    EXPECT_EQ(rig.TextOf("Title/Hp"), fmt::format("{}k/{}k", Boss::Ins->HP / 1000, Boss::Ins->MaxHP / 1000));

    rig.Own().InitPos({560, 0, 200}, FromYaw(0));
    const auto limit = static_cast<float>(CfgMgr::Settings<Config::boss_config>()->battle_duration_time());
    rig.RunUntil(
        [&] {
            // Refilled at every check, so that the own ship cannot sink and end the battle before
            // the clock does.
            rig.Own().SetCurHP(rig.Own().MaxHP());
            return Battle::IsOver();
        },
        limit);
    EXPECT_EQ(rig.TextOf("Title/Time"), "00:00");

    // The record is asked for again when the link has come back. This player has challenged no clan's boss, so the
    // record is pictured where a challenge leads to it (the clan's boss journey).
    rig.CutMainLink();
    rig.RunUntil([] { return !Scenes::FindAll<BossBattleRecordMgr>().empty(); }, 30);
    rig.RunFor(1);
    // Counted after another second, so that a second record opened late would show.
    EXPECT_EQ(Scenes::FindAll<BossBattleRecordMgr>().size(), 1u);
}

TEST(Titles, AChaptersBarFollowsTheEnemiesAndItsClockStopsForThePause) {
    HudRig rig;
    rig.EnterMenu();
    GameData::BattleMode = GameConfig::BM_Pve;
    GameData::UseShipId = 1;
    Scenes::Load("loading");
    rig.WaitForScene("battle_pve1");
    rig.RunFor(2);
    BattleInfo::Ins->AddCurBuffs(1);
    // When the buff button is out of reach, a choice of buffs stands in front of it, and one has
    // to be taken before the chapter goes on.
    if (!rig.CanReach("BuffBtn")) {
        rig.Tap(Scenes::FindAll<PveChooseBuffItemUI>().back());
    }
    rig.RunUntil([] { return PveTitleUI::Ins->CanRemaing && !Battle::IsOver(); });
    EXPECT_EQ(rig.TextOf("Title/Level"), "第1关");
    EXPECT_TRUE(rig.IsShown("skill/Lock") && rig.IsShown("ShipUI"));
    EXPECT_FALSE(rig.IsShown("TopRight"));

    const std::string whole = rig.TextOf("Title/Hp");
    rig.Enemy().SetCurHP(1);
    rig.Tap("BuffBtn");
    rig.RunFor(1.1f);
    rig.Shoot("hud/chapter");
    EXPECT_NE(rig.TextOf("Title/Hp"), whole);

    rig.Tap("PauseBtn");
    // Read after the pause has begun. A clock in whole seconds would change its text within the
    // two seconds that follow if it still ran.
    const std::string time = rig.TextOf("Title/Time");
    rig.RunFor(2);
    EXPECT_EQ(rig.TextOf("Title/Time"), time);
}

} // namespace
