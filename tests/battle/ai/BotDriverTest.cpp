/*
 * Puts single bot drivers into arranged situations and checks their choices of course, target,
 * weapon and skill. Drive adds a driver to the own ship, while the raider tests add one to an
 * enemy. HoldAt then pins the own ship and keeps all ships alive, so that a choice can be watched
 * for many seconds without the battle drifting away from the arrangement. Tests that fix further
 * values, such as the escort's progress, set them again in each frame.
 */
#include "battle/ai/WayPoints.h"
#include "battle/ai/modes/AIController.h"
#include "battle/ai/modes/AIController_bak.h"
#include "battle/ai/modes/DeathMatchAIController.h"
#include "battle/ai/modes/HuSongAIController.h"
#include "battle/ai/modes/StarAIController.h"
#include "battle/captains/Captain.h"
#include "battle/modes/star/PVPMgrStar.h"
#include "config/CfgMgr.h"
#include "config/TableFile.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/physics/Physics.h"
#include "tests/rig/battle/BattleRig.h"

#include <gtest/gtest.h>

namespace {

/// Hands the own ship, whose kind a test can choose, to a driver at its best.
template <class Driver>
Ref<Driver> Drive(ShipControl& ship) {
    // Set before the driver is added, so that it finds the score when it starts.
    ship.Info()->Score = 3000;
    return ship.GetNode()->Add<Driver>();
}

/// Runs the battle with the ship held in one place, and its enemies unsinkable.
void HoldAt(BattleRig& rig, Vec3 position, float seconds, const std::function<void()>& eachFrame = [] {}) {
    // Counts 50 frames to the second: 12 s are 600 rounds. Nothing else in the loop steps the rig,
    // so the time passes in Place.
    for (int frame = 0; frame < RoundToInt(seconds * 50); ++frame) {
        for (Server::Fighter& ship : rig.Room().Field().Fighters) {
            // Refills the server's own figures, the own ship's included, so nobody sinks however
            // long the test holds on.
            ship.HP = ship.Stats.MaxHP();
        }
        rig.Place(rig.Own(), position);
        eachFrame();
    }
}

TEST(BotDriver, SailsRoundAnIslandWithoutTouchingIt) {
    BattleRig rig;
    rig.EnterBattle();
    ShipControl& own = rig.Own();
    // The fort lies between here and the stronghold.
    rig.Place(own, {-400, 0, 68}, 100);
    Drive<AIController>(own);
    rig.RunUntil(
        [&] {
            // Checked on every frame of the way, not just at the end: no obstacle may come within
            // 6 of the ship's centre until it is within 110 of the stronghold.
            EXPECT_FALSE(Physics::AnyInSphere(own.Position(), 6, {"Obstacle"}));
            return glm::length(own.Position()) < 110;
        },
        20);
}

TEST(BotDriver, UsesEverySecondWeaponAgainAndAgain) {
    for (const int shipId : {1, 7, 14}) {
        SCOPED_TRACE(shipId);
        BattleRig rig;
        rig.EnterBattle({.ShipId = shipId});
        rig.Place(rig.Enemy(), {70, 0, 60});
        Drive<AIController>(rig.Own());
        HoldAt(rig, Vec3(0), 12);
        // Kept to compare with the total after another 15 s, which must be higher: firing once and
        // never again after the reload is not enough.
        const int early = rig.Display().Damage[rig.Own().SubWeapon()];
        HoldAt(rig, Vec3(0), 15);
        EXPECT_GT(early, 0);
        EXPECT_GT(rig.Display().Damage[rig.Own().SubWeapon()], early);
        EXPECT_GT(rig.Display().Damage[Weapon::MainGun], 0);
    }
}

TEST(BotDriver, HoldsItsFireBehindLandAndSparesABeginnerItsTorpedoes) {
    BattleRig rig;
    rig.EnterBattle();
    // Makes the player a beginner, whom the bot is to spare its torpedoes and its captain's skill,
    // as the last two checks show.
    GameData::MyPlayerInfo->fightTimes = 0;
    // All three lie at z = 40: the enemy at -330, the fort's centre at -235 and the own ship at
    // -150, so the land is in the line of fire.
    rig.Place(rig.Enemy(), {-330, 0, 40});
    Drive<AIController>(rig.Own());
    HoldAt(rig, {-150, 0, 40}, 6);
    EXPECT_FALSE(rig.Own().TargetShip);

    // Now the enemy is on the open side, 90 away, and the same driver has to start firing its
    // guns.
    rig.Place(rig.Enemy(), {-60, 0, 40});
    HoldAt(rig, {-150, 0, 40}, 6);
    EXPECT_GT(rig.Display().Damage[Weapon::MainGun], 0);
    EXPECT_TRUE(rig.Own().CanFireTorpedo());
    EXPECT_EQ(rig.Own().Cap->MagicCount, 1);
}

TEST(BotDriver, EveryCaptainFindsAUseForHisSkill) {
    BattleRig rig;
    for (int captainId = 1; captainId <= 16; ++captainId) {
        SCOPED_TRACE(captainId);
        rig.EnterBattle({.CaptainId = captainId});
        ShipControl& own = rig.Own();
        rig.Place(own, Vec3(0));
        rig.Place(rig.Enemy(), {30, 0, 0});
        // Halves the health on the server, so that a healer has a reason to act; the second after
        // it lets the change reach the client.
        rig.FighterOf(own).HP = own.MaxHP() / 2;
        rig.RunFor(1);
        const int charges = own.Cap->MagicCount;
        ASSERT_GT(charges, 0);
        Drive<AIController>(own);
        rig.RunUntil(
            [&] {
                // Puts the ship back on each frame, because the driver would otherwise sail it out
                // of the arranged position before using the skill.
                own.InitPos(Vec3(0), FromYaw(0));
                return own.Cap->MagicCount < charges;
            },
            10);
    }
}

TEST(BotDriver, AHealerChoosesTheWeakestFriendInReach) {
    BattleRig rig;
    rig.EnterBattle({.CaptainId = static_cast<int>(CaptainSkill::Heal)});
    ShipControl& own = rig.Own();
    rig.Place(own, Vec3(0));
    rig.Place(rig.Friend(0), {60, 0, 0});
    // Makes a fresh scan for each question, so that changed health counts at once. It yields 0
    // when the tactics see no use for the skill.
    const auto patient = [&] {
        Lookout lookout;
        lookout.Scan(own);
        const auto use = CaptainTactics{.Own = own, .Enemies = lookout.Enemies, .Friends = lookout.Friends}.Choose();
        return use ? use->Target->Id() : 0;
    };
    // This friend is by far the weakest, but out of reach, and must not be chosen in any of the
    // three checks.
    rig.Friend(1).SetCurHP(1);
    own.SetCurHP(own.MaxHP() * 9 / 10);
    EXPECT_EQ(patient(), 0) << "one is out of range, and the other hardly hurt";
    own.SetCurHP(own.MaxHP() / 2);
    EXPECT_EQ(patient(), own.Id());
    // A third of full health is less than the own half, so the choice moves from the own ship to
    // the friend.
    rig.Friend(0).SetCurHP(rig.Friend(0).MaxHP() / 3);
    EXPECT_EQ(patient(), rig.Friend(0).Id());
}

TEST(BotDriver, AnEscortFirstAttacksWhoeverIsInTheZone) {
    BattleRig rig;
    rig.EnterBattle({.Mode = ModeNumber::Escort});
    const Vec3 convoy = BattleInfo::Ins->HuSongShipPos;
    // This enemy is only 80 from the own ship but far from the convoy. The other is nearly 200
    // from the own ship but within 85 of the convoy, so choosing the nearest would fail the test.
    rig.Place(rig.Enemy(0), convoy + Vec3(330, 0, -110));
    rig.Place(rig.Enemy(1), convoy + Vec3(60, 0, -60));
    const auto driver = Drive<HuSongAIController>(rig.Own());
    HoldAt(rig, convoy + Vec3(250, 0, -110), 5);
    EXPECT_EQ(rig.Own().TargetShip, rig.Enemy(1).GetNode());
    EXPECT_LT(Distance(driver->Destination(), BattleInfo::Ins->HuSongShipPos), 90);
}

TEST(BotDriver, RaidersCloseOnTheEscortNearTheEndOfItsPath) {
    BattleRig rig;
    rig.EnterBattle({.Mode = ModeNumber::Escort});
    rig.Own().Info()->Score = 3000;
    const auto raider = rig.Enemy(0).GetNode()->Add<HuSongAIController>();
    int framesNearEscort = 0;
    HoldAt(rig, {0, 0, -500}, 40, [&] {
        // Set again on every frame, as the running battle would otherwise change the progress.
        BattleInfo::Ins->HuSongProcess = 0.9f;
        framesNearEscort += Distance(raider->Destination(), BattleInfo::Ins->HuSongShipPos) < 85 ? 1 : 0;
    });
    // Only an item within reach draws a raider away then, and only until its next thought; before, most of a fifth.
    EXPECT_GT(framesNearEscort, 1800);
}

TEST(BotDriver, ARaiderThatWentOffClosesOnWhereTheEscortIsNow) {
    BattleRig rig;
    rig.EnterBattle({.Mode = ModeNumber::Escort});
    // Raiders never choose to follow the escort, so this one leaves it at its first arrival.
    Config::husong_aicfg tuning(*CfgMgr::GetTable<Config::husong_aicfg>());
    for (auto& row : *tuning.mutable_records()) {
        // With a weight of 0 this choice can never come up, so the raider is sure to go elsewhere.
        row.set_shd(0);
    }
    tuning.set_version(tuning.version() + 1);
    // Saved before the raider is created, so it thinks by the changed table from the start.
    CfgMgr::SaveTable("husong_aicfg", TableFile::Encode(tuning));
    rig.Own().Info()->Score = 3000;
    const auto raider = rig.Enemy(0).GetNode()->Add<HuSongAIController>();
    const Vec3 start = BattleInfo::Ins->HuSongShipPos;
    bool hasLeft = false;
    HoldAt(rig, {0, 0, -500}, 60, [&] {
        BattleInfo::Ins->HuSongProcess = 0;
        BattleInfo::Ins->HuSongShipPos = start;
        // Once true it stays true, so it does not matter if the raider comes back before the
        // minute is over.
        hasLeft = hasLeft || Distance(raider->Destination(), start) > 150;
    });
    ASSERT_TRUE(hasLeft);

    const Vec3 moved = start + Vec3(300, 0, 0);
    // The escort jumps by 300 and its progress to 0.9. Within 3 s the raider must aim at the new
    // place; a remembered one would be about 300 off and fail the limit of 85.
    HoldAt(rig, {0, 0, -500}, 3, [&] {
        BattleInfo::Ins->HuSongProcess = 0.9f;
        BattleInfo::Ins->HuSongShipPos = moved;
    });
    EXPECT_LT(Distance(raider->Destination(), moved), 85);
}

TEST(BotDriver, AStarHunterPrefersTheRichestEnemy) {
    BattleRig rig;
    rig.EnterBattle({.Mode = ModeNumber::Star});
    rig.Place(rig.Enemy(0), {50, 0, -300});
    rig.Place(rig.Enemy(1), {-130, 0, -300});
    Drive<StarAIController>(rig.Own());
    int framesOnRich = 0;
    HoldAt(rig, {0, 0, -300}, 20, [&] {
        // The stars are given again on each frame, so that the second enemy stays the richest. It
        // is also the further one, at 130 against 50, so distance alone would speak for the first.
        PVPMgrStar::Current()->playerStars[rig.Enemy(1).Id()] = 3;
        framesOnRich += rig.Own().TargetShip == rig.Enemy(1).GetNode() ? 1 : 0;
    });
    // More than half of the 1000 frames, which leaves room for finding the target and for short
    // changes of mind.
    EXPECT_GT(framesOnRich, 500);
}

TEST(BotDriver, ADeathmatchBotKeepsItsFirstWayPoint) {
    BattleRig rig;
    rig.EnterBattle({.Mode = ModeNumber::DeathMatch});
    const auto driver = Drive<DeathMatchAIController>(rig.Own());
    rig.RunFor(1);
    // Read after a second, when the driver has had time to choose its first point.
    const Vec3 post = driver->Destination();
    rig.RunFor(40);
    EXPECT_EQ(driver->Destination(), post);
    EXPECT_LT(Distance(rig.Own().Position(), post), 130);
    // Every point must lie within gun range of the chosen one, so a bot that stays at its post can
    // still reach enemies at the others.
    for (const Ref<Node>& point : DeathMatchAIMgr::Ins->Points) {
        EXPECT_LT(Distance(point->Position(), post), 300) << "the shortest gun range";
    }
}

TEST(BotDriver, TheUnassignedDriverFightsUntilItIsFrozen) {
    BattleRig rig;
    rig.EnterBattle({.ShipId = 7, .CaptainId = static_cast<int>(CaptainSkill::Freeze)});
    ShipControl& own = rig.Own();
    rig.Place(rig.Enemy(), {80, 0, 0});
    const auto driver = Drive<AIController_bak>(own);
    HoldAt(rig, Vec3(0), 15);
    EXPECT_GT(rig.Display().Damage[Weapon::MainGun], 0);
    EXPECT_GT(rig.Display().Damage[Weapon::Crossbow], 0);

    own.BeFrozen(4);
    driver->StartShieldStrategy();
    // The freeze of 4 s ends during these 6 s. Only then is the damage noted, and the next 6 s
    // must add none although the ship is free again.
    HoldAt(rig, Vec3(0), 6);
    const int dealt = rig.Display().Damage[Weapon::MainGun];
    HoldAt(rig, Vec3(0), 6);
    EXPECT_EQ(rig.Display().Damage[Weapon::MainGun], dealt);

    // Guns do not bear dead ahead, so new damage can only come after the attack has turned the
    // ship.
    rig.Place(rig.Enemy(), {0, 0, 120});
    rig.Await(driver->IAttack(&rig.Enemy()));
    rig.RunFor(2);
    EXPECT_GT(rig.Display().Damage[Weapon::MainGun], dealt) << "it has turned its broadside to a target dead ahead";
}

} // namespace
