/*
 * Plays the battle controls by finger and by key, and checks both what the own ship does and what
 * the screen says. All tests but the last start a battle through HudRig, place ships by angle and
 * distance, then tap, hold or drag a named control and let the game run on. Input and its effect
 * may lie some frames apart, so the checks follow a few steps or a wait with a limit. The last
 * test calls the reload text's function directly and needs no battle.
 */
#include "battle/effects/ShipDirectLine.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/files/StoredSettings.h"
#include "engine/ui/Image.h"
#include "tests/journeys/hud/HudRig.h"
#include "ui/battle/controls/weapons/WeaponButton.h"

#include <gtest/gtest.h>

namespace {

// These ids go to HudRig::Fight, so a test gets the weapon buttons it taps only if the ship
// carries those weapons.
constexpr int TorpedoShip = 1;
constexpr int TwinTorpedoShip = 5;
constexpr int CrossbowShip = 7;
constexpr int FlameShip = 14;

// Gives the reload time left on the first main gun in the own ship's map, 0 while it is ready. The
// map must not be empty, so the ship needs a main gun.
float MainReload() {
    return HudRig::Own().Guns.CurMainCDs.begin()->second;
}

bool IsHurt(const ShipControl& ship) {
    return ship.CurHP() < ship.MaxHP();
}

TEST(Controls, ComeUpAfterTheCountdown) {
    HudRig rig;
    rig.Match(TorpedoShip, CaptainSkill::CircleShield, ModeNumber::Stronghold);
    // TextOf is asked only once the number is shown, as && stops at the first false.
    rig.RunUntil([&] { return rig.IsShown("StartUI/Num") && rig.TextOf("StartUI/Num") == "3"; });
    rig.RunFor(0.6f);
    EXPECT_FALSE(rig.IsShown("cannon"));
    rig.Shoot("hud/countdown");
    rig.WaitFor("Go");
    rig.RunFor(0.6f);
    rig.Shoot("hud/go");
    EXPECT_FALSE(rig.Enemy().Moving());

    rig.WaitFor("cannon");
    rig.Step();
    EXPECT_FALSE(rig.IsShown("StartUI"));
    EXPECT_TRUE(rig.IsShown("torpedo"));
    EXPECT_FALSE(rig.IsShown("subgun") || rig.IsShown("shotgun") || rig.IsShown("helm2"));
    // The own bar comes back with the controls as full as the ship, with no slide up from what it held before.
    const ShipControl& own = HudRig::Own();
    // The fill is read at once, without running on, so a bar still sliding up to the ship's health
    // would fail here.
    EXPECT_FLOAT_EQ(rig.WaitFor("MyHP/Front")->Get<Image>()->Fill(),
                    static_cast<float>(own.CurHP()) / static_cast<float>(own.MaxHP()));
    rig.Shoot("hud/start");
    // A bot waits up to a second before it first thinks, and may fire before it weighs anchor.
    rig.RunUntil([&] { return rig.Enemy().Moving(); }, 6);
}

TEST(Controls, OneFingerSteersWhileAnotherFires) {
    HudRig rig;
    rig.Fight(TorpedoShip);
    // No foe has been placed in the view yet, so the shot is refused with the tip that no target
    // is locked.
    rig.Tap("cannon");
    EXPECT_TRUE(rig.ShowsText("没有锁定目标"));

    rig.Place(rig.Enemy(), 10, 150);
    // The finger stays down on the helm until Lift, so the later tap on the cannon is a second
    // finger. Dragging to the left gives the full turn rate with a minus sign.
    Finger helm = rig.Press("helm/helm");
    helm.MoveBy({-170, 0});
    EXPECT_TRUE(rig.Own().Moving());
    EXPECT_FLOAT_EQ(rig.Own().RotateSpeed, -rig.Own().Rd->rotate_speed());
    EXPECT_EQ(ShipDirectLine::Ins->Direct, -1);
    rig.Tap("cannon");
    rig.RunUntil([&] { return IsHurt(rig.Enemy()); });
    EXPECT_TRUE(rig.IsShown("HitTips") && rig.IsShown("RollViewUI/Damage"));

    helm.Lift();
    // The rate runs down evenly after the helm is let go: half of it is left after 0.5 s, give or
    // take 2, and exactly none after 1.1 s.
    rig.RunFor(0.5f);
    EXPECT_NEAR(rig.Own().RotateSpeed, -rig.Own().Rd->rotate_speed() / 2, 2);
    rig.RunFor(0.6f);
    EXPECT_EQ(rig.Own().RotateSpeed, 0);
    rig.Tap("anchor");
    EXPECT_FALSE(rig.Own().Moving());
}

TEST(Controls, TheGunsSayWhenTheLockedFoeIsOffTheirArcs) {
    HudRig rig;
    rig.Fight(TorpedoShip);
    // With the ship's course and the foe both at 0, the foe lies dead ahead, locked but off the
    // broadside. The refused shot must name that reason rather than a missing lock, and must not
    // start a reload.
    rig.Own().InitPos(rig.Own().Position(), FromYaw(0));
    rig.Place(rig.Enemy(), 0, 150);
    ASSERT_EQ(rig.Own().TargetShip, rig.Enemy().GetNode());
    EXPECT_TRUE(rig.IsShown("Target/Locked"));
    rig.Tap("cannon");
    EXPECT_TRUE(rig.ShowsText("侧舷没有对准目标"));
    rig.Shoot("hud/guns_off_beam");
    EXPECT_FALSE(rig.ShowsText("没有锁定目标"));
    EXPECT_EQ(MainReload(), 0);

    // Turned to 60 on the same spot, the ship has the foe well off the bow, where the guns bear.
    rig.Own().InitPos(rig.Own().Position(), FromYaw(60));
    rig.Step(3);
    rig.Tap("cannon");
    rig.RunUntil([] { return MainReload() > 0; }, 1);

    // The tip lies over the middle of the screen, where the view's keys put their finger down.
    rig.Tap("cannon");
    // An assert, since the rest proves nothing unless the tip is on the screen while the key turns
    // the view beneath it.
    ASSERT_TRUE(rig.ShowsText("正在装填"));
    rig.HoldKey("Right");
    rig.RunFor(0.3f);
    rig.ReleaseKey("Right");
    EXPECT_GT(rig.View().Yaw(), 10);
}

TEST(Controls, KeysPlayTheWholeShip) {
    HudRig rig;
    rig.Fight(TorpedoShip);
    rig.HoldKey("Right");
    rig.RunFor(0.5f);
    rig.ReleaseKey("Right");
    rig.RunFor(0.5f);
    // The half second after the release is counted in, so the bounds also hold whatever the view
    // still turns once the key is up.
    EXPECT_GT(rig.View().Yaw(), 40);
    EXPECT_LT(rig.View().Yaw(), 100);

    // The view has to look along 0 again, or the foe placed there would not be locked and the guns
    // would not fire.
    rig.View().SetRotation(FromYaw(0));
    rig.Place(rig.Enemy(), 0, 150);
    // D stays down while the other keys are pressed, so steering must go on through the shot, the
    // torpedo and the dash.
    rig.HoldKey("D");
    for (const char* key : {"Space", "E", "W"}) {
        rig.PressKey(key);
    }
    rig.Step(3);
    EXPECT_FLOAT_EQ(rig.Own().RotateSpeed, rig.Own().Rd->rotate_speed());
    EXPECT_GT(MainReload(), 0);
    EXPECT_FALSE(rig.Own().CanFireTorpedo());
    EXPECT_GT(rig.Own().Dash.CurSpeedUpCd, 0);
    rig.ReleaseKey("D");
    rig.PressKey("S");
    EXPECT_FALSE(rig.Own().Moving());
}

TEST(Controls, TheWheelSteersInTheSecondScheme) {
    HudRig rig;
    // The scheme is stored before the battle starts, so that the controls come up with the wheel
    // in place of the helm.
    StoredSettings::SetInt("control", 2);
    rig.Fight(TwinTorpedoShip);
    EXPECT_FALSE(rig.IsShown("helm"));
    Finger wheel = rig.Press("helm2");
    wheel.MoveBy({50, 50});
    // A drag by (50, 50) points 45 degrees to the side, and 45 / 53.5 gives about 0.84 of the full
    // turn rate.
    EXPECT_NEAR(rig.Own().RotateSpeed, rig.Own().Rd->rotate_speed() * 45 / 53.5f, 0.01f);

    // The first tap leaves one torpedo still to fire, and the second leaves none.
    rig.Tap("torpedo");
    rig.RunFor(1.1f);
    EXPECT_TRUE(rig.Own().CanFireTorpedo());
    rig.Shoot("hud/wheel");
    rig.Tap("torpedo");
    rig.Step(3);
    EXPECT_FALSE(rig.Own().CanFireTorpedo());
}

TEST(Controls, TheLockTakesWhatIsNearestTheMiddleAndInReach) {
    HudRig rig;
    rig.Fight(TorpedoShip);
    const auto range = static_cast<float>(rig.Own().MainGunRange());
    const Ref<Node> enemy = rig.Enemy().GetNode();
    // Three ships that must not be locked: a friend in the very middle, a foe too far to the side,
    // and a foe in the middle but 20 beyond the guns' range.
    rig.Place(rig.Friend(), 0, 80);
    rig.Place(rig.Enemy(), 35, 100);
    rig.Place(rig.Enemy(1), 0, range + 20);
    EXPECT_FALSE(rig.Own().TargetShip);
    EXPECT_EQ(BattleInfo::Ins->MainFocusK, 0);

    rig.Place(rig.Enemy(), 20, 60);
    EXPECT_EQ(rig.Own().TargetShip, enemy);
    EXPECT_EQ(BattleInfo::Ins->MainFocusK, 1);
    // A lock holds against a better one, until a finger rests on the view.
    rig.Place(rig.Enemy(1), 2, range - 20);
    EXPECT_EQ(rig.Own().TargetShip, enemy);
    rig.Tap("ViewRotate");
    EXPECT_EQ(rig.Own().TargetShip, rig.Enemy(1).GetNode());

    // The bounds start at the wrong ends, so the first frame replaces them. Within 140 frames the
    // focus must have been both below 0.2 and above the ship's least share, which is kept as a
    // percentage.
    float least = 1;
    float most = 0;
    for (int frame = 0; frame < 140; ++frame) {
        rig.Step();
        least = std::min(least, BattleInfo::Ins->MainFocusK);
        most = std::max(most, BattleInfo::Ins->MainFocusK);
    }
    EXPECT_LT(least, 0.2f);
    EXPECT_GT(most, rig.Own().Rd->min_damage_per_qte() / 100.0f);
    // The view has swung to the locked foe, which was placed at 2.
    EXPECT_NEAR(rig.View().Yaw(), 2, 0.1f);

    rig.Drag("ViewRotate", {-250, 0});
    rig.RunFor(0.5f);
    // The signed difference makes a turn to the left count as negative, whether the yaw reads 320
    // or -40.
    EXPECT_LT(AngleDelta(0, rig.View().Yaw()), -30);
    EXPECT_FALSE(rig.Own().TargetShip);
}

TEST(Controls, ATorpedoIsAimedCancelledAndLaunched) {
    HudRig rig;
    rig.Fight(TorpedoShip);
    Finger aim = rig.Press("torpedo");
    aim.MoveBy({-30, 60});
    rig.Shoot("hud/torpedo_aim");
    // Lifting over the cancel button must launch nothing, so the torpedo is still ready afterwards
    // and the aiming marks are gone.
    aim.MoveTo(rig.PointOf("CancelBtn"));
    rig.Shoot("hud/torpedo_cancel");
    aim.Lift();
    rig.Step(3);
    EXPECT_TRUE(rig.Own().CanFireTorpedo());
    EXPECT_FALSE(rig.IsShown("CancelBtn") || rig.IsShown("SkillCircle"));

    rig.Place(rig.Enemy(), -45, 70, 45);
    // The drag goes as far left as up, which is 45 degrees to the left, where the foe was just
    // placed.
    rig.Drag("torpedo", {-60, 60});
    rig.RunUntil([&] { return IsHurt(rig.Enemy()); });
}

TEST(Controls, TheCrossbowShootsWhileHeldUntilItOverheats) {
    HudRig rig;
    rig.Fight(CrossbowShip);
    rig.Place(rig.Enemy(), 0, static_cast<float>(rig.Own().Rd->sub_range()) + 15);
    rig.Tap("subgun");
    EXPECT_TRUE(rig.ShowsText("目标太远"));

    rig.Place(rig.Enemy(), 0, 100);
    // The server's fighter gets so much health that it outlives the whole burst, and its loss can
    // be measured.
    rig.FighterOf(rig.Enemy()).HP = 1'000'000;
    [[maybe_unused]] const Finger trigger = rig.Press("subgun");
    rig.RunFor(2);
    rig.Shoot("hud/crossbow");
    rig.WaitFor("subgun/Hot");
    // Bolts already in flight get a second to land before the health is noted. The trigger is
    // still held, so a later loss would mean that the bow shot while hot or took up again by
    // itself.
    rig.RunFor(1);
    const int left = rig.FighterOf(rig.Enemy()).HP;
    EXPECT_LT(left, 1'000'000);
    rig.RunUntil([&] { return !rig.IsShown("subgun/Hot"); }, 20);
    rig.RunFor(1);
    EXPECT_GE(rig.FighterOf(rig.Enemy()).HP, left);
}

TEST(Controls, FrostStopsEveryControlUntilItMelts) {
    HudRig rig;
    rig.Fight(FlameShip);
    rig.Place(rig.Enemy(), 0, 100);
    rig.Own().BeFrozen(3);
    // The ship's frost and the display of it are started separately, for the same 3 seconds.
    BattleUI::Ins->ShowUnfreez(3);
    for (const char* control : {"helm/helm", "anchor", "cannon", "shotgun", "speedUp"}) {
        rig.Tap(control);
    }
    rig.Shoot("hud/frozen");
    EXPECT_FALSE(rig.Own().Moving());
    // One sum covers three timers: it stays 0 if neither the guns, the shotgun nor the dash has
    // started its wait.
    EXPECT_EQ(MainReload() + rig.Own().Shotgun.CurSGCD + rig.Own().Dash.CurSpeedUpCd, 0);

    rig.RunUntil([&] { return !rig.IsShown("UnfreezUI"); });
    EXPECT_FALSE(rig.IsShown("Frozen"));
    rig.Tap("shotgun");
    rig.RunUntil([&] { return IsHurt(rig.Enemy()); });
}

TEST(Controls, AReloadShowsTenthsOnlyForItsFraction) {
    // Each case is the time left, the full reload and the text. Of a 3.5 s reload the part above 3
    // shows tenths, so 3.42 reads 3.4, and from 3 down it rounds up, so 2.4 reads 3. A full time
    // of 4 has no fraction, so 3.2 reads 4.
    const std::vector<std::tuple<float, float, std::string>> cases{
        {3.42f, 3.5f, "3.4"}, {3, 3.5f, "3"}, {2.4f, 3.5f, "3"}, {0.3f, 3.5f, "1"}, {3.2f, 4, "4"}};
    for (const auto& [left, full, text] : cases) {
        EXPECT_EQ(WeaponButton::ReloadText(left, full), text);
    }
}

} // namespace
