/*
 * Stages battles through BattleRig and takes a picture at chosen moments, checking with each one
 * that the frame stayed within a fixed number of draw calls. Most pictures build on the state left
 * by the steps before them, so positions, hit points and waiting times depend on their order.
 * Damage and hit points are set on the room's fighters, while the ships and the camera are moved
 * directly.
 */
#include "battle/assets/BattleResources.h"
#include "battle/camera/CameraCenter.h"
#include "battle/effects/ShipDirectLine.h"
#include "battle/flow/Podium.h"
#include "battle/pickups/Item.h"
#include "battle/shields/ShipShieldFace.h"
#include "data/battle/BattleInfo.h"
#include "engine/render/Graphics.h"
#include "tests/rig/battle/BattleRig.h"

#include <gtest/gtest.h>

namespace {

constexpr int MostDrawCalls = 150;

// The statistics are read straight after the shot, with no step between. A failed limit names its
// picture and lets the later ones still be taken.
void Shoot(BattleRig& rig, const std::string& name) {
    rig.Shoot("battle_" + name);
    EXPECT_LE(Graphics::Statistics().DrawCalls, MostDrawCalls) << name;
}

TEST(BattlePictures, ABroadsideATorpedoRunASinkingAndThePodium) {
    BattleRig rig;
    rig.EnterBattle({.ShipId = 4});
    ShipControl& own = rig.Own();
    ShipControl& enemy = rig.Enemy();
    own.SetMoving(true);
    ShipDirectLine::Ins->Direct = 1;
    rig.RunFor(2);
    Shoot(rig, "start");

    rig.Place(own, {-40, 0, -110}, 70);
    rig.Place(enemy, {0, 0, -10}, 100);
    CameraCenter::Ins->GetNode()->SetRotation(FromYaw(10));
    rig.RunFor(0.6f);
    rig.FireMain(own, enemy);
    rig.RunFor(0.7f);
    Shoot(rig, "broadside");

    own.SetMoving(false);
    rig.RunFor(2);
    // With one point left the first torpedo to strike is enough, so the wait for the death below
    // can end.
    rig.FighterOf(enemy).HP = 1;
    rig.FireSub(own, enemy);
    rig.RunFor(0.6f);
    Shoot(rig, "torpedoes");

    // The moment of the hit isn't fixed, so the explosion is timed from the death and not from the
    // launch.
    rig.RunUntil([&] { return enemy.Die; });
    rig.RunFor(0.3f);
    Shoot(rig, "explosion");
    rig.Place(own, enemy.Position() + Vec3(-22, 0, -30), 20);
    rig.RunFor(2);
    Shoot(rig, "sinking");

    rig.Room().Finish(own.Team());
    // The room ends the battle; the final ships are shown only once Battle reports that end too.
    rig.RunUntil(Battle::IsOver);
    PVPMgr::Ins->GameOverShips->Show();
    rig.RunFor(3);
    Shoot(rig, "podium");
}

TEST(BattlePictures, ShieldsStatesAndItems) {
    BattleRig rig;
    rig.EnterBattle();
    ShipControl& own = rig.Own();
    rig.Place(own, {0, 0, -120});
    CameraCenter::Ins->GetNode()->SetRotation(FromYaw(0));
    // Hands the ship back so that placing it and giving it a state fit in one expression.
    const auto lineUp = [&](ShipControl& ship, float x, float z) -> ShipControl& {
        rig.Place(ship, {x, 0, z}, 40);
        return ship;
    };

    own.SkillInvisible(10, 1, BattleResources::Ins->OutlineMaterial, 0);
    lineUp(rig.Enemy(0), -45, -95).BeFrozen(10);
    lineUp(rig.Enemy(1), 45, -95).BeSealed(10);
    lineUp(rig.Enemy(2), -22, -60).BeSlowed(10);
    lineUp(rig.Enemy(3), 22, -60).BeBlessing(10);
    lineUp(rig.Enemy(4), -90, -40).SkillShieldCircle(10, 100);
    lineUp(rig.Friend(0), 90, -40).SkillShieldFacePre(own.Position())->Init(&rig.Friend(0), 10, 100);
    lineUp(rig.Friend(1), -45, 0).SkillCounterShield(10);
    lineUp(rig.Friend(2), 45, 0).AddTreatmentFx(own.Id(), 10);
    rig.Friend(2).SkillBlessing(0);
    lineUp(rig.Friend(3), 0, 30).JustShowNovaDamageFx(10);
    rig.RunFor(1.3f);
    Shoot(rig, "states");

    // The second entry starts another battle, so the ship and camera are set up again. The ship is
    // fetched anew through the rig, since the reference above was taken in the first battle.
    rig.EnterBattle();
    rig.Place(rig.Own(), {0, 0, -120});
    CameraCenter::Ins->GetNode()->SetRotation(FromYaw(0));
    for (int kind = 1; kind <= rig.Own().ItemMaxCount(); ++kind) {
        // Kinds count from 1 and stand 22 apart: kind 1 at x = -44, kind 3 at 0, kind 5 at 44.
        BattleResources::ItemIns(kind)->Get<Item>()->Init(static_cast<float>(kind - 3) * 22, -70);
    }
    BattleResources::Ins->SkillPathL->Instantiate(rig.Own().Position(), FromYaw(20))->SetLocalScale({3, 3, 50});
    rig.RunFor(0.5f);
    Shoot(rig, "items");
}

TEST(BattlePictures, AHeldZoneTheGreyViewAndARebirth) {
    BattleRig rig;
    rig.EnterBattle();
    ShipControl& own = rig.Own();
    rig.Place(own, {0, 0, -90});
    CameraCenter::Ins->GetNode()->SetRotation(FromYaw(0));
    rig.RunUntil([&] { return BattleInfo::Ins->StrongholdState == own.Team(); }, 60);
    rig.RunFor(2);
    Shoot(rig, "held_zone");

    rig.Place(rig.Enemy(), {70, 0, -60});
    rig.FighterOf(own).HP = 1;
    rig.FireMain(rig.Enemy(), own);
    rig.RunUntil([&] { return own.Die; });
    rig.RunFor(2);
    Shoot(rig, "sunk");

    // Needs the wait for the death above, without which this condition would hold at once.
    rig.RunUntil([&] { return !own.Die; });
    rig.RunFor(1);
    Shoot(rig, "reborn");
}

} // namespace
