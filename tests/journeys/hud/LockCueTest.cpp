#include "engine/os/Input.h"
#include "tests/journeys/hud/HudRig.h"
#include "ui/battle/controls/weapons/TorpedoBtn.h"

#include <gtest/gtest.h>

namespace {

constexpr int TorpedoShip = 1;
/// Well off the middle of the view, so that a launch along the view passes it by.
constexpr float EnemyBearing = 20;

struct TapCase {
    const char* Name;
    float ViewYaw;
    bool IsLocked;
};

/// A key that goes down and up between two frames, as a quick tap on a slow machine does.
void TapWithinAFrame(HudRig& rig, const std::string& key) {
    Input::Inject(KeyEvent{.Key = key, .IsDown = true});
    Input::Inject(KeyEvent{.Key = key, .IsDown = false});
    rig.Step();
}

bool IsHitWithin(HudRig& rig, const ShipControl& ship, int hp, float seconds) {
    for (float waited = 0; waited < seconds; waited += 0.1f) {
        rig.RunFor(0.1f);
        if (rig.FighterOf(ship).HP < hp) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(LockCue, AQuickTapOfTheTorpedoKeyLaunchesAtTheFoeInTheBracketsAndAlongTheViewWithoutOne) {
    for (const TapCase& tap : {TapCase{"foe in the brackets", -5, true}, TapCase{"nothing locked", -40, false}}) {
        SCOPED_TRACE(tap.Name);
        HudRig rig;
        rig.Fight(TorpedoShip);
        rig.Place(rig.Enemy(), EnemyBearing, 90, 0);
        rig.View().SetRotation(FromYaw(tap.ViewYaw));
        rig.RunFor(0.3f);
        ASSERT_EQ(rig.Own().TargetShip == rig.Enemy().GetNode(), tap.IsLocked);
        const int hp = rig.FighterOf(rig.Enemy()).HP;

        TapWithinAFrame(rig, "E");
        EXPECT_EQ(IsHitWithin(rig, rig.Enemy(), hp, 6), tap.IsLocked);
        EXPECT_FALSE(rig.Own().CanFireTorpedo()) << "the tap launched";
    }
}

TEST(LockCue, AnArrowStillHeldFromTurningTheViewDoesNotTakeAQuickTorpedoTapOffTheFoe) {
    HudRig rig;
    rig.Fight(TorpedoShip);
    rig.Place(rig.Enemy(), EnemyBearing, 90, 0);
    rig.View().SetRotation(FromYaw(-5));
    rig.RunFor(0.3f);
    const int hp = rig.FighterOf(rig.Enemy()).HP;

    rig.HoldKey("Right");
    rig.HoldKey("E");
    // A key held down repeats, and the window passes the repeats on.
    Input::Inject(KeyEvent{.Key = "Right", .IsDown = true, .IsRepeat = true});
    rig.Step();
    const Ref<Node> lane = rig.FindAll("torpedo").at(0)->Get<TorpedoBtn>()->Lane();
    const float foeBearing = YawOf(rig.Enemy().Position() - rig.Own().Position());
    EXPECT_NEAR(AngleDelta(foeBearing, lane->Yaw()), 0, 5) << "the aim stays on the foe";
    rig.ReleaseKey("E");
    rig.ReleaseKey("Right");
    EXPECT_TRUE(IsHitWithin(rig, rig.Enemy(), hp, 6));
}
