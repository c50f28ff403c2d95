/*
 * Fires the weapons of the ships at targets in known places and checks who takes damage, what
 * stops a shot, and when a weapon is ready again. Most tests enter a battle, place the own ship at
 * the origin heading along z with an enemy to its side, fire through the rig, and then read the
 * damage that the display has added up per weapon. Since shots need time to fly, frames must pass
 * between firing and checking. The turret and the torpedo fan are tested without a battle.
 */
#include "battle/shields/ShipShieldFace.h"
#include "battle/weapons/CannonBullet.h"
#include "battle/weapons/MainGun.h"
#include "battle/weapons/NuJian.h"
#include "battle/weapons/TorpedoBullet.h"
#include "battle/weapons/TorpedoFan.h"
#include "data/GameConfig.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "tests/rig/battle/BattleRig.h"

#include <gtest/gtest.h>

namespace {

/// The fort's island on the stronghold map.
const Vec3 Fort(-235, 0, 40);
constexpr float FortRadius = 55;

constexpr int TwinTorpedoShip = 3;
constexpr int CrossbowShip = 7;

/// The own ship in the middle, heading north, with an enemy abeam.
ShipControl& LieAlongside(BattleRig& rig, float distance = 90) {
    rig.Place(rig.Own(), Vec3(0));
    rig.Place(rig.Enemy(), {distance, 0, 0});
    return rig.Enemy();
}

TEST(Weapons, EveryShipSailsAndHitsWithEachOfItsWeapons) {
    BattleRig rig;
    // The rig is kept and enters a new battle for each ship, so the references to ships have to be
    // fetched anew in every round.
    for (int shipId = 1; shipId <= std::ssize(GameConfig::MainGunNum); ++shipId) {
        SCOPED_TRACE(fmt::format("ship {}", shipId));
        rig.EnterBattle({.ShipId = shipId});
        ShipControl& own = rig.Own();
        ShipControl& enemy = LieAlongside(rig);
        ASSERT_EQ(own.Rd->id(), shipId);
        EXPECT_EQ(own.MaxHP(), rig.FighterOf(own).HP);
        EXPECT_EQ(std::ssize(own.Guns.MainGuns), GameConfig::MainGunNum.at(shipId - 1));
        // Damage is booked per weapon, so a hit by the guns cannot pass for one by the second
        // weapon or the ram.
        const auto hits = [&](Weapon weapon) { rig.RunUntil([&] { return rig.Display().Damage[weapon] > 0; }, 4); };

        rig.FireMain(own, enemy);
        hits(Weapon::MainGun);
        EXPECT_LT(enemy.CurHP(), enemy.MaxHP());
        // The salvo has only just landed, and the guns are still reloading although the target has
        // not moved.
        EXPECT_FALSE(own.CanFireMain(enemy.GetNode()));

        rig.FireSub(own, enemy);
        hits(own.SubWeapon());

        // A second enemy lies across the bow, 60 ahead, because the dash goes straight on while
        // the first enemy is abeam.
        rig.Place(rig.Enemy(1), {0, 0, 60}, 90);
        rig.Dash(own);
        hits(Weapon::Ram);
        EXPECT_GT(own.Position().z, 25);
    }
}

TEST(Weapons, GunsBearOnEitherBeamButNotDeadAhead) {
    BattleRig rig;
    rig.EnterBattle();
    ShipControl& enemy = LieAlongside(rig);
    // The ship heads along z. The second position is to the left and about 24 degrees forward of
    // the beam, which the guns still reach; the third is dead ahead.
    for (const auto& [position, bears] : {std::pair{Vec3(90, 0, 0), true}, {{-90, 0, 40}, true}, {{0, 0, 90}, false}}) {
        rig.Place(enemy, position);
        EXPECT_EQ(rig.Own().CanFireMain(enemy.GetNode()), bears) << position.x;
    }
}

TEST(Weapons, ATurretWithSeveralBarrelsFiresThemInTurn) {
    Rig rig;
    const Ref<MainGun> gun = Templates::Parse(R"(
        <Node>
          <MainGun bullet="@Cannons/Shot01" firePosition="A" fireFx="A"/>
          <MainGunSwitch fireFxs="A, B, C"/>
          <Node name="A"/><Node name="B"/><Node name="C"/>
        </Node>)",
                                              "turret")
                                 ->Instantiate<MainGun>();
    // Lets the parsed components start before the first barrel is read.
    rig.Step();
    std::string barrels;
    for (int shot = 0; shot < 5; ++shot) {
        // Read before firing, as Fire moves on to the next barrel. Five shots from three barrels
        // go round once and begin again: ABCAB.
        barrels += gun->FirePosition->Name();
        gun->Fire();
    }
    EXPECT_EQ(barrels, "ABCAB");
}

TEST(Weapons, AnIslandStopsShellsTorpedoesAndTheHull) {
    BattleRig rig;
    rig.EnterBattle();
    ShipControl& own = rig.Own();
    // The ships lie 100 to either side of the fort's centre. With a radius of 55, the island
    // covers the whole line between them.
    rig.Place(own, Fort + Vec3(100, 0, 0));
    rig.Place(rig.Enemy(), Fort - Vec3(100, 0, 0));
    rig.FireMain(own, rig.Enemy());
    rig.FireSub(own, rig.Enemy());
    // Waits for the launch first; otherwise the next wait, for an empty list, would be met before
    // any torpedo was in the water.
    rig.RunUntil([&] { return !own.Torpedoes.TorpedoBullets.empty(); });
    rig.RunUntil([&] { return own.Torpedoes.TorpedoBullets.empty(); }, 1);
    rig.RunFor(3);
    // Shells exist, so the guns did fire, and the missing damage is the island's doing.
    EXPECT_FALSE(Scenes::FindAll<CannonBullet>().empty());
    EXPECT_TRUE(rig.Display().Damage.empty());

    // Turns the ship west, straight at the fort, where it is to run against the shore.
    rig.Place(own, own.Position(), 270);
    own.SetMoving(true);
    float nearest = 100;
    for (int frame = 0; frame < 250; ++frame) {
        rig.Step();
        nearest = std::min(nearest, Distance(own.Position(), Fort));
    }
    // The ship's centre comes to rest some 8 outside the shore, about 63 from the fort's centre.
    // Much less would mean that the hull went into the land, much more that it never arrived.
    EXPECT_NEAR(nearest, FortRadius + 8, 10);
}

TEST(Weapons, ShellsPassAFriendWhoStopsATorpedoUnharmed) {
    BattleRig rig;
    rig.EnterBattle();
    ShipControl& enemy = LieAlongside(rig);
    // The friend lies on the line of fire, 25 from the guns and 65 short of the enemy.
    rig.Place(rig.Friend(), {25, 0, 0});
    rig.FireMain(rig.Own(), enemy);
    rig.FireSub(rig.Own(), enemy);
    rig.RunFor(3);
    EXPECT_GT(rig.Display().Damage[Weapon::MainGun], 0);
    EXPECT_EQ(rig.Display().Damage[Weapon::Torpedo1], 0);
    EXPECT_EQ(rig.Friend().CurHP(), rig.Friend().MaxHP());
}

TEST(Weapons, ATorpedoThatAFriendStopsRunsOnUntilTheServerHasTheReport) {
    BattleRig rig;
    rig.EnterBattle();
    // The enemy is far enough off that the torpedo is still under way when it has passed the
    // friend at 25 and the mark at 60.
    ShipControl& enemy = LieAlongside(rig, 250);
    rig.Place(rig.Friend(), {25, 0, 0});
    rig.FireSub(rig.Own(), enemy);
    auto& torpedoes = rig.Own().Torpedoes.TorpedoBullets;
    rig.RunUntil([&] { return !torpedoes.empty(); });
    // The report of the touch is lost with the link, and nothing takes the torpedo off.
    rig.TheServer().Links().Cut(rig.TheServer().Options().BattlePort);
    // An emptied list ends the wait as well, which also keeps begin() from being read on an empty
    // container. The check after the wait tells the two outcomes apart.
    const auto isPastTheFriend = [&] {
        return torpedoes.empty() || torpedoes.begin()->second->GetNode()->Position().x > 60;
    };
    rig.RunUntil(isPastTheFriend, 3);
    EXPECT_FALSE(torpedoes.empty());
    EXPECT_EQ(rig.Friend().CurHP(), rig.Friend().MaxHP());
}

TEST(Weapons, TwinTubesFireInTurnWithIdsOfTheirOwn) {
    BattleRig rig;
    rig.EnterBattle({.ShipId = TwinTorpedoShip});
    ShipControl& own = rig.Own();
    ShipControl& enemy = LieAlongside(rig, 150);
    for (int launch = 0; launch < 3; ++launch) {
        rig.FireSub(own, enemy);
        rig.Step(5);
    }
    EXPECT_FALSE(own.CanFireTorpedo());
    // The torpedoes are kept by key, so two with the same id would share one entry and the count
    // would fall short.
    EXPECT_EQ(std::ssize(own.Torpedoes.TorpedoBullets), 2 * ToInt(own.Rd->sub_cnt()));
    rig.RunUntil([&] { return own.Torpedoes.TorpedoBullets.empty(); }, 5);
}

TEST(Weapons, AFanOpensFromTheMiddle) {
    const auto angles = [](float count) {
        std::vector<float> found;
        for (const FanSlot& slot : TorpedoFan(count, 10, 4)) {
            // The fan is asked for steps of 10 degrees and 4 sideways, so the offset is 0.4 of the
            // angle: a torpedo at 20 degrees starts 8 to the side.
            EXPECT_FLOAT_EQ(slot.Offset, slot.Angle * 0.4f);
            found.push_back(slot.Angle);
        }
        return found;
    };
    EXPECT_EQ(angles(5), (std::vector<float>{0, 10, -10, 20, -20}));
    // An even count has no middle torpedo, so the innermost pair goes half a step to either side.
    // Below, a count of 2.5 yields three.
    EXPECT_EQ(angles(4), (std::vector<float>{5, -5, 15, -15}));
    EXPECT_EQ(angles(2.5f), (std::vector<float>{0, 10, -10}));
}

TEST(Weapons, ACrossbowOverheatsAndIsFreeAgainOnlyWhenCold) {
    BattleRig rig;
    rig.EnterBattle({.ShipId = CrossbowShip});
    ShipControl& own = rig.Own();
    // Starts the enemy 20 beyond the crossbow's range, so that it is chosen as the target but not
    // locked.
    ShipControl& enemy = LieAlongside(rig, static_cast<float>(own.Rd->sub_range()) + 20);
    own.ChangeTargetShip(enemy.GetNode());
    EXPECT_FALSE(own.Crossbow.NJLocked);
    EXPECT_TRUE(own.Crossbow.NJ->IsTooFar());

    rig.Place(enemy, {90, 0, 0});
    // The bound of 100 bolts ends the loop even if the bow never overheats, and the assertion
    // after it then reports that.
    for (int bolt = 0; bolt < 100 && !own.Crossbow.NJTooHot; ++bolt) {
        own.FireSub(0);
        rig.RunFor(own.SubDt());
    }
    ASSERT_TRUE(own.Crossbow.NJTooHot);
    rig.RunFor(own.SubGunCD());
    // The usual cooldown is not enough once the bow has overheated; it takes up to 1.1 s more.
    EXPECT_TRUE(own.Crossbow.NJTooHot);
    rig.RunFor(1.1f);
    EXPECT_FALSE(own.Crossbow.NJTooHot);
}

TEST(Weapons, AShieldTakesTheShellsUntilItBreaksAndAWallOnlyOnceItStands) {
    BattleRig rig;
    rig.EnterBattle();
    ShipControl& own = rig.Own();
    ShipControl& enemy = LieAlongside(rig);
    const auto damageOfSalvo = [&] {
        // Starts each salvo from a clean count, and the wait below outlasts the reload, so the
        // next call can fire at once.
        rig.Display().Damage.clear();
        rig.FireMain(own, enemy);
        rig.RunFor(own.MainGunCD() + 0.5f);
        return rig.Display().Damage[Weapon::MainGun];
    };

    enemy.SkillShieldCircle(60, 1e6f);
    EXPECT_EQ(damageOfSalvo(), 0);
    EXPECT_LT(enemy.spsd->curHp, enemy.spsd->maxHp);
    // Leaves the shield a single point: the first shell to land breaks it, and the rest of the
    // salvo reaches the hull.
    enemy.spsd->curHp = 1;
    EXPECT_GT(damageOfSalvo(), 0);
    EXPECT_FALSE(enemy.spsd);

    // The wall is only being set up here and lets the next salvo through. It stops shells from
    // Init on.
    const Ref<ShipShieldFace> wall = enemy.SkillShieldFacePre(own.Position());
    EXPECT_GT(damageOfSalvo(), 0);
    wall->Init(&enemy, 6, 1e6f);
    EXPECT_EQ(damageOfSalvo(), 0);
    rig.RunFor(2);
    EXPECT_FALSE(wall);
}

TEST(Weapons, FlameBurstsDoDamageOnAHostWithoutGraphics) {
    // Without graphics, the damage must not depend on anything being drawn.
    BattleRig rig({.Headless = true});
    rig.EnterBattle({.ShipId = 14});
    rig.FireSub(rig.Own(), LieAlongside(rig));
    rig.FireMain(rig.Own(), rig.Enemy());
    rig.RunFor(3);
    EXPECT_GT(rig.Display().Damage[Weapon::Flame], 0);
    EXPECT_GT(rig.Display().Damage[Weapon::MainGun], 0);
}

TEST(Weapons, EnemyTorpedoesThatMeetBurstEachOther) {
    BattleRig rig;
    rig.EnterBattle();
    ShipControl& own = rig.Own();
    ShipControl& enemy = rig.Enemy();
    // Gives the enemy the own ship's kind and has it applied, then copies the torpedo cooldowns,
    // so that both sides launch alike.
    enemy.Info()->ShipCfgId = own.Rd->id();
    enemy.SetInfo(enemy.Info());
    enemy.Torpedoes.CurTorpedoCDs = own.Torpedoes.CurTorpedoCDs;
    rig.Place(own, {-70, 0, 0});
    rig.Place(enemy, {70, 0, 0});
    own.FireTorpedo(own.GetSyncTorpedoFire(enemy.Position()), 0);
    enemy.FireTorpedo(enemy.GetSyncTorpedoFire(own.Position()), 0);
    const auto launched = own.Torpedoes.TorpedoBullets.size();

    // Too soon for any to have reached the other hull.
    rig.RunFor(90 / own.Rd->sub_speed());
    // The ships are 140 apart, so torpedoes meet after 70 each; after 90 they have met but are
    // still short of the other hull. Any loss therefore comes from the meeting, and as both sides
    // lose one each time, the counts stay equal.
    EXPECT_LT(own.Torpedoes.TorpedoBullets.size(), launched);
    EXPECT_EQ(enemy.Torpedoes.TorpedoBullets.size(), own.Torpedoes.TorpedoBullets.size());
}

} // namespace
