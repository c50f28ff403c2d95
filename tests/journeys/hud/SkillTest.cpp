/*
 * Plays captains' skills through the skill button and the Q key, and checks where they aim, what
 * they lock on, when they are refused and how their charges are spent. Each test fights a battle
 * of its own with the captain it needs, since spent charges and locks would carry over. Results
 * are read from the own ship's captain, the locks and the screen.
 */
#include "battle/captains/Captain.h"
#include "battle/captains/PathCaptain.h"
#include "config/CfgMgr.h"
#include "tests/journeys/hud/HudRig.h"
#include "tests/rig/game/ScreenShapes.h"

#include <gtest/gtest.h>

namespace {

Captain& OwnCaptain() {
    return *HudRig::Own().Cap;
}

/// From the own ship to where its captain has last aimed.
float AimBearing() {
    // The angle is signed about north, so a target to the left reads as -20 and not 340.
    return AngleDelta(0, YawOf(OwnCaptain().TargetPos - HudRig::Own().Position()));
}

/// On the server too, which would refuse a skill used before its time.
void Recharge(HudRig& rig) {
    // A sliver of cooldown is left to run out during the run below, instead of being cleared here.
    OwnCaptain().CurCD = 0.01f;
    Server::Fighter& own = rig.FighterOf(HudRig::Own());
    own.SkillCharges = own.MostSkillCharges();
    rig.RunFor(1.1f);
}

TEST(Skill, ATapFiresAtTheAimOfThatPressAndTheCancelZoneKeepsTheCharge) {
    HudRig rig;
    rig.Fight(1, CaptainSkill::ShockWave);
    Finger aim = rig.Press("skill");
    aim.MoveBy({80, 0});
    rig.Shoot("hud/skill_aim");
    aim.MoveTo(rig.PointOf("CancelBtn"));
    aim.Lift();
    rig.Step(3);
    EXPECT_EQ(OwnCaptain().MagicCount, 1);

    // The shock wave turns half as far as the finger.
    rig.Drag("skill", {80, 0});
    rig.Step(3);
    EXPECT_EQ(OwnCaptain().MagicCount, 0);
    // The finger went straight to the right, 90 degrees from the view at 0, and half of that is
    // 45.
    EXPECT_NEAR(AimBearing(), 45, 1);
    rig.Tap("skill");
    EXPECT_TRUE(rig.IsShown("skill/CDText"));

    Recharge(rig);
    rig.Place(rig.Enemy(), -20, 120);
    rig.PressKey("Q");
    rig.Step(3);
    EXPECT_EQ(OwnCaptain().MagicCount, 0);
    // The press of Q aims afresh at the foe at -20; an aim left over from the drag would still
    // read 45.
    EXPECT_NEAR(AimBearing(), -20, 1);
}

TEST(Skill, AHomingSkillNeedsALockAndASealBarsIt) {
    HudRig rig;
    rig.Fight(1, CaptainSkill::Freeze);
    rig.Tap("skill");
    EXPECT_TRUE(rig.ShowsText("没有锁定目标"));

    rig.Place(rig.Enemy(), 0, 120);
    rig.Own().BeSealed(4);
    rig.Step();
    rig.Tap("skill");
    rig.Shoot("hud/sealed");
    EXPECT_TRUE(rig.ShowsText("现在无法使用"));
    // The toast stands in the middle of the screen, where a foe ahead in range is marked.
    EXPECT_TRUE(ScreenShapes::StandClear(rig, "TextTips", {"Target/Locked/Distance"}));

    // The refused tap must not have spent the charge, or the tap after the seal could not freeze
    // the enemy.
    rig.RunUntil([&] { return !rig.IsShown("Sealed"); });
    rig.Tap("skill");
    rig.RunUntil([&] { return rig.Enemy().IsFreezing(); });
}

TEST(Skill, AHealerLocksOnFriendsOnlyWhileHisSkillIsReady) {
    HudRig rig;
    rig.Fight(1, CaptainSkill::Heal);
    rig.Place(rig.Friend(), 2, 100);
    rig.Place(rig.Enemy(), 15, 150);
    // Both ships are in front of the view, yet only the friend is locked while the heal is ready.
    // Once the tap has spent it, the lock passes to the enemy.
    EXPECT_EQ(rig.Own().TargetShipF, rig.Friend().GetNode());
    EXPECT_FALSE(rig.Own().TargetShip);

    rig.Tap("skill");
    rig.RunFor(0.2f);
    EXPECT_FALSE(rig.Own().TargetShipF);
    EXPECT_EQ(rig.Own().TargetShip, rig.Enemy().GetNode());
}

TEST(Skill, MinesAreLaidOneChargeAfterAnother) {
    HudRig rig;
    rig.Fight(1, CaptainSkill::Mines);
    const int charges = OwnCaptain().MagicCount;
    rig.Tap("skill");
    rig.RunFor(0.2f);
    rig.Tap("skill");
    rig.RunFor(0.2f);
    // The count is compared with the one at the start, so it holds for whatever number of charges
    // the captain begins with, as long as there are two.
    EXPECT_EQ(std::stoi(rig.TextOf("skill/NumBg")), charges - 2);
    EXPECT_EQ(PVPMgr::Ins->Mines.size(), 2u);
}

TEST(Skill, TheLaneReachesAsFarAsTheWaveAndTheShark) {
    for (const CaptainSkill skill : {CaptainSkill::ShockWave, CaptainSkill::Shark}) {
        HudRig rig;
        rig.Fight(1, skill);
        Finger aim = rig.Press("skill");
        aim.MoveBy({0, -60});
        rig.Step(2);
        const Ref<Node> lane = dynamic_cast<PathCaptain&>(OwnCaptain()).Lane();
        ASSERT_TRUE(lane && lane->ActiveInScene());
        // The lane's template is 8 long.
        const auto reach =
            static_cast<float>(CfgMgr::GetRecordById<Config::captains>(static_cast<int>(skill))->range());
        // The scale times the template's length is the reach: a range of 120 would need a scale of
        // 15.
        EXPECT_NEAR(lane->LocalScale().z * 8, reach, 1) << static_cast<int>(skill);
        aim.Lift();
    }
}

} // namespace
