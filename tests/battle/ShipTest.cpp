/*
 * Runs ships through a simulated battle and checks their motion, their following of remote poses,
 * their fire, status effects, invisibility and ram. The fixture enters a battle and puts the own
 * ship in open water before each test. The tests then set state directly or hand in messages as if
 * from the server, let frames pass, and measure the outcome. The sailing trial does without the
 * battle and loads a scene into a plain rig.
 */
#include "battle/assets/BattleResources.h"
#include "battle/camera/CameraCenter1.h"
#include "battle/effects/StatusEffects.h"
#include "battle/shields/ShipCounterShield.h"
#include "data/GameData.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "tests/rig/battle/BattleRig.h"

#include <gtest/gtest.h>

namespace {

/// The own ship in open water.
class Ship : public testing::Test {
protected:
    void SetUp() override {
        rig.EnterBattle();
        rig.Place(Own(), {0, 0, -250});
    }

    static ShipControl& Own() { return BattleRig::Own(); }

    // Measures the straight line from start to end, not the path sailed. For a turning ship it
    // gives the speed only over a time so short that the curve hardly matters.
    float DistanceSailedIn(float seconds) {
        const Vec3 start = Own().Position();
        rig.RunFor(seconds);
        return Distance(start, Own().Position());
    }

    /// The server's word that an enemy's captain has hit the own ship.
    void StrikeWith(CaptainSkill skill, float seconds) {
        // The message names the striker but not the skill, so the skill has to be in the striker's
        // info before the message arrives.
        rig.Enemy().Info()->CaptainCfgId = static_cast<int>(skill);
        Msg::CaptainHit hit;
        hit.set_playerid(rig.Enemy().Id());
        hit.set_targetid(Own().Id());
        // Repeats the present health, so the hit brings its effect without costing any.
        hit.set_curhp(Own().CurHP());
        hit.set_effectdur(seconds);
        rig.Receive(hit);
    }

    static Shared<Material> HullMaterial(const ShipControl& ship) {
        return ship.Nodes.Bodys->Find<MeshRenderer>("Hull")->Materials.at(0);
    }

    BattleRig rig;
};

TEST_F(Ship, GathersWayInASecondAndLosesSomeInATurn) {
    const float top = Own().MaxSpeed();
    Own().SetMoving(true);
    // An even gain from rest to top speed within one second covers half of what a second at top
    // speed does.
    EXPECT_NEAR(DistanceSailedIn(1), top / 2, 1);
    EXPECT_NEAR(DistanceSailedIn(1), top, 1);

    Own().RotateSpeed = Own().Rd->rotate_speed();
    rig.RunFor(3);
    // A tenth of a second keeps the chord close to the arc, and times 10 it is a speed again:
    // about 3 below the top while turning.
    EXPECT_NEAR(DistanceSailedIn(0.1f) * 10, top - 3, 0.5);
    // The ship has turned for 3 s and then for the 0.1 s of the measurement.
    EXPECT_NEAR(Own().GetNode()->Yaw(), 3.1f * Own().RotateSpeed, 2);

    Own().RotateSpeed = 0;
    Own().SetMoving(false);
    rig.RunFor(1.1f);
    EXPECT_EQ(DistanceSailedIn(1), 0);
}

TEST_F(Ship, FollowsTheFreshPosesOfAnotherClient) {
    ShipControl& remote = rig.Enemy();
    rig.Place(remote, Vec3(0));
    Msg::SyncTrans pose = remote.GetTrans();
    pose.set_movespeed(30);
    // This pose is already too old when it arrives, so it must not put the ship under network
    // control. The poses in the loop below carry the present time instead.
    pose.set_sendtime(GameData::GetNowTimeStamp() - 1001);
    rig.Receive(pose);
    EXPECT_FALSE(remote.NetControl);

    for (int tick = 0; tick < 20; ++tick) {
        pose.set_posz(3.0f * static_cast<float>(tick));
        pose.set_sendtime(GameData::GetNowTimeStamp());
        rig.Receive(pose);
        rig.Step(5);
    }
    // The last pose lies at z = 57. The five steps after it must carry the ship on by about
    // another 3, so a ship that merely stopped at the last pose would fall short of 60.
    EXPECT_NEAR(remote.Position().z, 60, 2);

    // A quarter circle with a radius of 20.
    const Vec3 carried = DeadReckoning::Carry(Vec3(0), 0, 10 * Pi, 90, 1);
    EXPECT_LT(Distance(carried, Vec3(20, 0, 20)), 0.001);
}

TEST_F(Ship, CatchesFireBelowAFifthAndKeepsItUpToThreeTenths) {
    // The order matters, because 25 percent comes twice: on the way down the ship does not burn
    // yet, but after 19 it burns on until it is above three tenths.
    for (const auto& [percent, burns] : {std::pair{25, false}, {19, true}, {25, true}, {31, false}}) {
        Own().SetCurHP(Own().MaxHP() * percent / 100);
        EXPECT_EQ(Own().Nodes.FireFx->Active(), burns) << percent;
    }
}

TEST_F(Ship, StandsStillInIceAndRecoversSlowlyFromWeed) {
    Own().SetMoving(true);
    rig.RunFor(1);
    StrikeWith(CaptainSkill::Freeze, 2.7f);
    // The display gets whole seconds, so 2.7 s shows as 2.
    EXPECT_EQ(rig.Display().ThawSeconds, 2);
    EXPECT_EQ(DistanceSailedIn(2.6f), 0);
    EXPECT_TRUE(Own().GetNode()->GetBelow<FrozenMesh>());
    // The ice ends at 2.7 s, so about 0.4 s of this half second is free for sailing. The order to
    // move was never withdrawn and works again by itself.
    EXPECT_GT(DistanceSailedIn(0.5f), 5);
    EXPECT_FALSE(Own().GetNode()->GetBelow<FrozenMesh>());
    EXPECT_FALSE(rig.Display().ThawSeconds);

    StrikeWith(CaptainSkill::Slow, 4);
    // A speed that rises evenly from nothing to the top over 4 s averages half the top, which
    // gives the way of two seconds at full speed.
    EXPECT_NEAR(DistanceSailedIn(4), 2 * Own().MaxSpeed(), 2);
}

TEST_F(Ship, ABlessingLiftsIceWeedAndSeal) {
    for (const CaptainSkill skill : {CaptainSkill::Slow, CaptainSkill::Seal, CaptainSkill::Freeze}) {
        StrikeWith(skill, 10);
    }
    rig.Step();
    EXPECT_EQ(Own().GetNode()->GetAllBelow<StatusEffect>().size(), 3U);
    Own().BeBlessing(2);
    rig.Step(2);
    EXPECT_TRUE(Own().CheckQuiet());
    // The three effects have given way to a single one, which must be gone in its turn once the
    // blessing's two seconds are over.
    EXPECT_EQ(Own().GetNode()->GetAllBelow<StatusEffect>().size(), 1U);
    rig.RunFor(2);
    EXPECT_FALSE(Own().GetNode()->GetBelow<StatusEffect>());
}

TEST_F(Ship, AHitShowsAnInvisibleShipAndRebirthGivesItsLooksBack) {
    ShipControl& enemy = rig.Enemy();
    const Shared<Material> paint = HullMaterial(enemy);
    enemy.SkillInvisible(30, 1, BattleResources::Ins->OutlineMaterial, 0);
    EXPECT_FALSE(enemy.CanBeFire());
    EXPECT_TRUE(HullMaterial(enemy)->Hidden);

    enemy.SetCurHP(enemy.CurHP() - 1);
    // Half a second after the hit the hull still shows its own material; at 1.2 s the ship is
    // invisible again.
    rig.RunFor(0.5f);
    EXPECT_EQ(HullMaterial(enemy), paint);
    rig.RunFor(0.7f);
    EXPECT_TRUE(enemy.IsInvisible());

    enemy.GetNode()->SetActive(false);
    PVPMgr::Ins->Reborth(enemy.Id());
    // No frame passes between the rebirth and these checks, so the looks and the targeting must be
    // restored within the call itself.
    EXPECT_TRUE(enemy.CanBeFire());
    EXPECT_EQ(HullMaterial(enemy), paint);
}

TEST(SailingTrial, TheKeysSailTheShipAndTheCameraFollows) {
    Rig rig;
    Scenes::Load("sailing_trial");
    rig.Step(2);
    rig.PressKey("S");
    rig.RunFor(1);
    rig.PressKey("W");
    rig.RunFor(1);
    EXPECT_NEAR(CameraCenter1::Ins->GetNode()->Position().z, 30 + 60, 6);
}

TEST_F(Ship, ADashThatIceSwallowsLeavesNoRamToDoubleTheNext) {
    // Puts the score at the threshold that unlocks the ram, so that a dash has one to count.
    Own().Info()->BestScore = Own().GameConfigRd->ram_unlock_score();
    StrikeWith(CaptainSkill::Freeze, 1);
    // In the frame, where the server's relay arrives.
    rig.Await([]() -> Task<> {
        co_await NextFrame();
        Own().SkillSpeedUp(0);
    }());
    rig.RunFor(2);
    // The ice lasted 1 s and is over, so this dash goes through. A ram left from the swallowed one
    // would make the count 2.
    Own().SkillSpeedUp(0);
    EXPECT_EQ(Own().Dash.HornsNum(), 1);
}

} // namespace
