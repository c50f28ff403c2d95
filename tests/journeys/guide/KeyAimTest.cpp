/*
 * Plays the new player's battle by keys and checks how the torpedoes are aimed: with E held the
 * arrows swing the lane and leave the view alone, and without E they turn the view. One spread is
 * first sent wide on purpose, then others are aimed at the ships' bearings. It is one long test
 * because each stage needs the guide step that the stage before it brought about.
 */
#include "battle/camera/CameraCenter.h"
#include "battle/flow/GuideRules.h"
#include "tests/journeys/guide/GuideRig.h"
#include "ui/battle/controls/weapons/TorpedoBtn.h"

#include <gtest/gtest.h>

using namespace GuideStep;

namespace {

/// Close enough for a spread to run into a hull at the range of the tutorial's ships.
constexpr float AimTolerance = 2;

// Fetched afresh at each use, as the lane is there only while E is held; without one the reference
// is empty, which the checks in LaunchByKeysAt rely on.
Ref<Node> Lane(GuideRig& rig) {
    return rig.FindAll("torpedo").at(0)->Get<TorpedoBtn>()->Lane();
}

float BearingOf(const ShipControl& ship) {
    return YawOf(ship.Position() - GuideRig::Own().Position());
}

float ViewYaw() {
    return CameraCenter::Ins->GetNode()->Yaw();
}

/// Holds E, nudges the lane with the arrows until it points that way, and lets E go to launch.
void LaunchByKeysAt(GuideRig& rig, float yaw) {
    rig.RunUntil([] { return GuideRig::Own().CanFireTorpedo(); }, 15);
    rig.RunFor(1); // the control's guard after a launch
    rig.HoldKey("E");
    ASSERT_TRUE(Lane(rig)) << "E lays the lane";
    // The arrow is chosen again before each nudge, so an overshoot is corrected: a lane at 30 with
    // 40 wanted differs by +10 and takes Right, and at 43 it differs by -3 and takes Left. The
    // wanted yaw is fixed when the function is called and does not follow a ship that moves
    // meanwhile.
    for (int nudge = 0; nudge < 400 && std::abs(AngleDelta(Lane(rig)->Yaw(), yaw)) > AimTolerance; ++nudge) {
        const char* arrow = AngleDelta(Lane(rig)->Yaw(), yaw) > 0 ? "Right" : "Left";
        rig.HoldKey(arrow);
        // The key has to be down during a step to have an effect, so this single step sets the
        // size of a nudge.
        rig.Step();
        rig.ReleaseKey(arrow);
    }
    EXPECT_NEAR(AngleDelta(Lane(rig)->Yaw(), yaw), 0, AimTolerance);
    rig.ReleaseKey("E");
    EXPECT_FALSE(Lane(rig));
}

/// Lets the view come round to the locked ship, as it does by itself.
void LetTheViewSettle(GuideRig& rig) {
    // Two readings 0.2 seconds apart have to be exactly equal, so even a slow drift keeps the loop
    // going. The checks that compare yaws exactly or by a few degrees need this rest first.
    for (float last = -1; last != ViewYaw();) {
        last = ViewYaw();
        rig.RunFor(0.2f);
    }
}

// Takes the same steps as the NewPlayersBattle test up to the torpedoes, with S in place of the
// anchor button and Space in place of taps on the texts.
void ComeToTheTorpedoes(GuideRig& rig) {
    rig.LogIn();
    rig.WaitForScene("battle_guide_2");
    rig.ReadOnByKeys(NewMove1);
    rig.PressKey("S");
    rig.Reach(NewUseAnchor);
    rig.PressKey("S");
    rig.ReadOnByKeys(NewMove2);
    rig.HoldUntilNext("D");
    rig.Reach(NewMainFireTalk1);
    rig.ReadOnByKeys(NewRotateShipToLock);
    rig.HoldUntilNext("D");
    rig.ReadOnByKeys(NewFire2);
    rig.FightUntilNext({"Space"});
    rig.ReadOnByKeys(NewYuLei1);
}

} // namespace

TEST(KeyAim, ANewPlayerAimsTheTorpedoesByKeysThroughTheTutorial) {
    GuideRig rig(2);
    ComeToTheTorpedoes(rig);
    rig.FightUntilNext({"E"});
    rig.ReadOnByKeys(NewYuLei2);
    rig.RunFor(0.6f);
    for (const char* key : {"E", "←", "→"}) {
        EXPECT_NE(rig.Hints().find(key), std::string::npos) << "the tip says how to aim by keys: " << rig.Hints();
    }

    ShipControl& near = *PVPMgr::Ins->FindShip(14);
    ShipControl& far = *PVPMgr::Ins->FindShip(15);
    ASSERT_EQ(rig.Own().TargetShip, near.GetNode()) << "the view locks the nearer one";
    LetTheViewSettle(rig);
    rig.HoldKey("E");
    rig.HoldKey("Right");
    rig.RunFor(0.5f);
    rig.Shoot("guide/torpedo_by_keys");
    const float swung = Lane(rig)->Yaw();
    // Counted from the ship to the lane, so starboard is above 0: a ship at 20 and a lane at 45
    // give 25.
    EXPECT_GT(AngleDelta(BearingOf(near), swung), 10) << "the lane leaves the locked ship and swings to starboard";
    rig.ReleaseKey("Right");
    rig.RunFor(0.3f);
    EXPECT_EQ(Lane(rig)->Yaw(), swung) << "the aim stays where the keys left it";
    rig.ReleaseKey("E");
    rig.RunFor(3);
    // A hit on either ship would lower the left sum, so one comparison covers both.
    EXPECT_EQ(near.CurHP() + far.CurHP(), near.MaxHP() + far.MaxHP())
        << "the spread ran where the keys swung it, past both";

    LaunchByKeysAt(rig, BearingOf(far));
    rig.Look("torpedo_by_keys_hit");
    rig.Reach(NewYuLei2Complete, 5);
    EXPECT_TRUE(near.Die && far.Die) << "one spread aimed by keys sinks both";

    rig.ReadOnByKeys(NewFindTargetShip);
    rig.HoldUntilNext("Left");
    rig.Reach(NewRecieveCaptain);
    rig.ReadOnByKeys(NewUseShield);
    rig.PressKey("Q");
    rig.ReadOnByKeys(NewCounterAttack);
    ShipControl& guard = *PVPMgr::Ins->FindShip(16);
    // Makes sure that the launches below need real aiming and could not hit by going straight
    // ahead.
    EXPECT_GT(std::abs(AngleDelta(rig.Own().GetNode()->Yaw(), BearingOf(guard))), 60) << "she lies off the bow";
    LetTheViewSettle(rig);
    const float view = ViewYaw();
    rig.HoldKey("E");
    rig.HoldKey("Left");
    rig.RunFor(0.5f);
    EXPECT_LT(AngleDelta(BearingOf(guard), Lane(rig)->Yaw()), -20) << "E and the arrow swing the lane";
    EXPECT_EQ(ViewYaw(), view) << "and leave the view where it was";
    rig.ReleaseKey("Left");
    rig.ReleaseKey("E");
    // The same arrow for the same time as above, but with E up, so E alone makes the difference
    // between swinging the lane and turning the view.
    rig.HoldKey("Left");
    rig.RunFor(0.5f);
    rig.ReleaseKey("Left");
    EXPECT_LT(AngleDelta(view, ViewYaw()), -10) << "the arrow alone turns the view";

    // The guard may outlast one spread. The bearing is taken anew for each launch, and the loop
    // ends early once her sinking moves the guide on.
    for (int launch = 0; launch < 8 && rig.Now() == NewCounterAttack; ++launch) {
        LaunchByKeysAt(rig, BearingOf(guard));
        rig.RunFor(2);
    }
    EXPECT_TRUE(guard.Die);
    rig.ReadOnByKeys(NewMoveToTreasure);
}
