/*
 * Drives the aiming of a torpedo and of a skill from the keyboard: the control's key is held, an
 * arrow swings the lane while the view stands still, and letting the key go launches unless X is
 * down. Both tests cancel one aim first and check that nothing was spent, then aim again and let
 * it launch.
 */
#include "battle/captains/Captains.h"
#include "tests/journeys/hud/HudRig.h"
#include "ui/battle/controls/weapons/TorpedoBtn.h"

#include <gtest/gtest.h>

namespace {

constexpr int TorpedoShip = 1;

Ref<Node> TorpedoLane(HudRig& rig) {
    return rig.FindAll("torpedo").at(0)->Get<TorpedoBtn>()->Lane();
}

/// Holds the arrow while the control's key is held, for as long as a player takes to swing it so far.
void SwingBy(HudRig& rig, const char* arrow, float seconds) {
    rig.HoldKey(arrow);
    rig.RunFor(seconds);
    rig.ReleaseKey(arrow);
}

} // namespace

TEST(KeyAim, TheArrowsSwingATorpedoSpreadOffTheBowAndXStillCancelsIt) {
    HudRig rig;
    rig.Fight(TorpedoShip);
    rig.Place(rig.Enemy(), -40, 90, 0);
    const int enemyHP = rig.FighterOf(rig.Enemy()).HP;
    const float view = rig.View().Yaw();

    rig.HoldKey("E");
    SwingBy(rig, "Left", 0.5f);
    rig.Shoot("hud/torpedo_by_keys");
    // Half a second of the arrow gives 30 degrees, so the lane swings at 60 degrees a second.
    EXPECT_NEAR(AngleDelta(view, TorpedoLane(rig)->Yaw()), -30, 3) << "the lane swings to port as the finger circles";
    EXPECT_NEAR(AngleDelta(view, rig.View().Yaw()), 0, 0.5f) << "the view stands still while the arrows aim";
    // X has to be down before E comes up, because the release of E is what launches.
    rig.HoldKey("X");
    rig.ReleaseKey("E");
    rig.ReleaseKey("X");
    rig.RunFor(3);
    EXPECT_TRUE(rig.Own().CanFireTorpedo()) << "X cancelled the launch";
    EXPECT_FALSE(TorpedoLane(rig));

    rig.HoldKey("E");
    // At 60 degrees a second this swings 40 degrees to the left, onto the enemy placed at bearing
    // -40.
    SwingBy(rig, "Left", 40 / 60.0f);
    const float enemyBearing = YawOf(rig.Enemy().Position() - rig.Own().Position());
    EXPECT_NEAR(AngleDelta(enemyBearing, TorpedoLane(rig)->Yaw()), 0, 3);
    // The bow still points to 90 from Fight and the lane to about -40, some 130 degrees apart.
    EXPECT_GT(std::abs(AngleDelta(rig.Own().GetNode()->Yaw(), TorpedoLane(rig)->Yaw())), 90) << "well off the bow";
    rig.ReleaseKey("E");
    rig.RunUntil([&] { return rig.FighterOf(rig.Enemy()).HP < enemyHP; }, 10);
    EXPECT_FALSE(rig.Own().CanFireTorpedo());
}

TEST(KeyAim, TheArrowsSwingASkillThatIsAimedWhileQIsHeld) {
    HudRig rig;
    rig.Fight(TorpedoShip, CaptainSkill::Shark);
    // The cast to a reference throws if the captain is of another kind, which ends the test here.
    auto& shark = dynamic_cast<PathCaptain&>(*rig.Own().Cap);
    const int charges = shark.MagicCount;
    const float view = rig.View().Yaw();

    rig.HoldKey("Q");
    SwingBy(rig, "Right", 0.75f);
    rig.Shoot("hud/skill_by_keys");
    EXPECT_NEAR(AngleDelta(view, shark.Lane()->Yaw()), 45, 3) << "the skill's lane swings to starboard";
    EXPECT_NEAR(AngleDelta(view, rig.View().Yaw()), 0, 0.5f);
    rig.HoldKey("X");
    rig.ReleaseKey("Q");
    rig.ReleaseKey("X");
    rig.RunFor(1);
    // Unlike the torpedo's lane, which is gone after a cancel, this one stays and is only switched
    // off.
    EXPECT_FALSE(shark.Lane()->ActiveInScene()) << "X cancelled the skill";
    EXPECT_EQ(shark.MagicCount, charges);

    rig.HoldKey("Q");
    SwingBy(rig, "Right", 0.75f);
    rig.ReleaseKey("Q");
    rig.RunUntil([&] { return shark.MagicCount < charges; }, 5);
}
