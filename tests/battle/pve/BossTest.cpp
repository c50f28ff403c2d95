/*
 * Fights the boss in a local battle, first as its target and then as its attacker. EnterLair fills
 * in the game data before the scene is entered and hands back the boss. The tests then compare hit
 * points, displayed damage and the battle's running total, which must agree with one another.
 */
#include "battle/pve/boss/ShipBoss.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "tests/rig/battle/BattleRig.h"

#include <gtest/gtest.h>

namespace {

constexpr int ShellDamage = 45;
// Not a multiple of the shell damage: 301 = 6 * 45 + 31. The remainder of the player's loss
// therefore tells whether a torpedo has hit.
constexpr int TorpedoDamage = 301;

ShipBoss& EnterLair(BattleRig& rig, int bossHP, int shipId = 1) {
    GameData::BattleMode = GameConfig::BM_Boss;
    GameData::MyPlayerInfo->nowShip = shipId;
    GameData::BossMaxHP = 40000;
    GameData::BossCurHP = bossHP;
    GameData::BossCannonDamage = ShellDamage;
    GameData::BossTorpedoDamage = TorpedoDamage;
    rig.EnterLocalBattle("battle_boss");
    return *Boss::Ins->Get<ShipBoss>();
}

TEST(Boss, ChasesAndSinksAPlayerWhoLiesStill) {
    BattleRig rig;
    const ShipBoss& boss = EnterLair(rig, 40000);
    const ShipControl& own = rig.Own();
    const Vec3 start = own.Position();
    // The absolute values accept a start in any of the four corners.
    EXPECT_NEAR(std::abs(start.x), 225, 25);
    EXPECT_NEAR(std::abs(start.z), 225, 25);
    EXPECT_LT(AngleBetween(own.GetNode()->Forward(), -start), 1);

    rig.RunFor(4);
    const int lost = own.MaxHP() - own.CurHP();
    EXPECT_TRUE(lost > 0 && lost % ShellDamage == 0) << "shells land first, and took " << lost;
    rig.RunFor(3);
    EXPECT_NE((own.MaxHP() - own.CurHP()) % ShellDamage, 0) << "a torpedo has hit";
    rig.RunFor(3);
    rig.Shoot("boss_chase");
    // The start is about 318 from the centre, so the boss must have come within about 198 of it.
    EXPECT_LT(Distance(boss.GetNode()->Position(), start), glm::length(start) - 120);

    rig.RunUntil(Battle::IsOver, 60);
    EXPECT_TRUE(own.Die);
}

TEST(Boss, HoldsItsFireBehindAnIslandAndComesRoundIt) {
    BattleRig rig;
    EnterLair(rig, 40000);
    ShipControl& own = rig.Own();
    rig.Place(own, {290, 0, 0});
    // In the open the boss has scored by this time, as the chase test shows. Here the player must
    // still be unhurt, and is hit only later.
    rig.RunFor(4);
    EXPECT_EQ(own.CurHP(), own.MaxHP());
    rig.RunUntil([&] { return own.CurHP() < own.MaxHP(); }, 20);
}

TEST(Boss, TakesEveryWeaponAndSinks) {
    for (const int shipId : {1, 7, 14}) {
        SCOPED_TRACE(shipId);
        BattleRig rig;
        ShipBoss& boss = EnterLair(rig, 4000, shipId);
        ShipControl& own = rig.Own();
        boss.TargetShip = nullptr;
        rig.Place(own, {0, 0, -110}, 90);
        own.ChangeTargetShip(boss.GetNode());
        own.FireMain2();
        if (own.Crossbow.NJ) {
            own.FireSub2(Ref<Boss>(&boss));
        } else if (own.Shotgun.SG) {
            own.FireShot2();
        } else {
            own.FireTorpedo2(boss.Center);
        }
        rig.RunFor(3);
        const int mainDamage = rig.Display().Damage[Weapon::MainGun];
        const int subDamage = rig.Display().Damage[own.SubWeapon()];
        EXPECT_GT(mainDamage, 0);
        EXPECT_GT(subDamage, 0);
        // Three separate counts of the same hits are compared: the boss's hit points, the display
        // and the battle's total.
        EXPECT_EQ(boss.HP, 4000 - mainDamage - subDamage);
        EXPECT_EQ(BattleInfo::Ins->Damage2Boss, mainDamage + subDamage);

        // One point is left so that the next salvo ends the battle. The total is read at that
        // moment, and hits landing in the following three seconds must not add to it.
        boss.SetCurHP(1);
        own.FireMain2();
        rig.RunUntil(Battle::IsOver, 3);
        const int total = BattleInfo::Ins->Damage2Boss;
        rig.RunFor(3);
        EXPECT_TRUE(boss.Die);
        EXPECT_EQ(BattleInfo::Ins->Damage2Boss, total);
        EXPECT_LT(boss.GetNode()->Find("Bodys")->Position().y, -2);
        rig.RunUntil([&] { return !boss.GetNode()->Active(); }, 8);
    }
}

} // namespace
