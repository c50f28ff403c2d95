/*
 * Checks the animations of the ship details both halfway and at their end. Short fixed runs catch
 * a moment in mid-flight, and waits on IsAnimation or on the final state follow. The first two
 * tests raise the same ship, once within a band of grades and once across its end, and the third
 * slides the tabs there and back. Child counts show that temporary nodes come and go.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "tests/journeys/fleet/FleetRig.h"
#include "ui/fleet/ships/ShipGradeUI.h"
#include "ui/fleet/ships/ShipsDetailSceneMgr.h"

#include <gtest/gtest.h>

namespace {

/// The ship that is ready for a grade-up stands at the end of the first band.
void AtBandEnd(Server::Account& account) {
    // Must run first, as it seeds this ship with grade 2 and level 42, which would overwrite the
    // values below. The four active modules of that seed are kept.
    FleetRig::GiveFleet(account);
    for (Msg::Ship& ship : *account.mutable_ships()) {
        if (ship.cfgid() == FleetRig::GradeUpReady) {
            ship.set_grade(5);
            ship.set_lv(100);
        }
    }
}

Ref<ShipGradeUI> GradeOf(FleetRig& rig) {
    return rig.WaitFor("ShipsDetailPanel")->GetBelow<ShipGradeUI>();
}

} // namespace

TEST(ShipAnimations, AGradeUpWithinTheBandFliesAStarToItsPlace) {
    FleetRig rig;
    rig.StandInMenu();
    rig.OpenShips();
    rig.OpenShip(FleetRig::GradeUpReady);
    const Ref<ShipGradeUI> grade = GradeOf(rig);
    // Stars count from zero, five to a band: grade 2 lights indices 0 and 1, so index 2 is the one
    // that grade 3 brings.
    ASSERT_FALSE(grade->Stars.at(2)->Active());
    const Ref<Node> screen = rig.WaitFor("ShipsDetailPanel");
    // Counted before the tap, because the flying star is an extra child of the screen while it is
    // under way.
    const int children = screen->ChildCount();
    rig.Tap("ShipsDetailPanel/GradeUpBtn");
    rig.RunFor(0.5f);
    EXPECT_TRUE(ShipsDetailSceneMgr::Ins->IsAnimation);
    EXPECT_FALSE(rig.IsShown("ShipLvUpPanel")) << "the star flies first";
    EXPECT_EQ(screen->ChildCount(), children + 1);
    rig.Shoot("fleet/grade_star_flying");
    rig.RunUntil([&] { return grade->Stars.at(2)->Active(); }, 2);
    rig.WaitFor("ShipLvUpPanel", 1);
    rig.RunUntil([] { return !ShipsDetailSceneMgr::Ins->IsAnimation; });
    EXPECT_EQ(screen->ChildCount(), children) << "no copy is left over";
}

TEST(ShipAnimations, AGradeUpIntoANewBandTurnsTheIconAndShrinksTheStars) {
    FleetRig rig;
    rig.StandInMenu(AtBandEnd);
    rig.OpenShips();
    rig.OpenShip(FleetRig::GradeUpReady);
    const Ref<ShipGradeUI> grade = GradeOf(rig);
    ASSERT_TRUE(grade->Stars.at(4)->Active());
    const auto before = grade->Icon->GetSprite();
    rig.Tap("ShipsDetailPanel/GradeUpBtn");
    // Timed to catch the icon at its narrowest, just before the sprite changes; another pace of
    // the animation would need other times here.
    rig.RunFor(0.45f);
    EXPECT_LT(grade->Icon->GetNode()->LocalScale().x, 0.2f) << "the icon narrows";
    EXPECT_EQ(grade->Icon->GetSprite(), before);
    rig.RunFor(0.5f);
    EXPECT_NE(grade->Icon->GetSprite(), before) << "the new band's icon";
    // The flash is a child of the icon, and must be gone by the time the panel opens.
    rig.RunUntil([&] { return grade->Icon->GetNode()->ChildCount() > 0; }, 1);
    rig.Shoot("fleet/grade_band_flash");
    rig.WaitFor("ShipLvUpPanel", 2);
    EXPECT_EQ(grade->Icon->GetNode()->ChildCount(), 0) << "the flash is gone";
    // Grade 5 had all five stars lit; grade 6 opens the next band with index 0 alone.
    for (int star = 1; star < 5; ++star) {
        EXPECT_FALSE(grade->Stars.at(star)->Active());
    }
    EXPECT_TRUE(grade->Stars.at(0)->Active());
}

TEST(ShipAnimations, TheTabsSlideTheShownPanelsOutAndTheNextOnesIn) {
    FleetRig rig;
    rig.StandInMenu();
    rig.OpenShips();
    rig.OpenShip(FleetRig::Modules);
    const Ref<Node> panel = rig.WaitFor("ShipsDetailPanel");
    const Ref<Rect> attrLeft = panel->FindDeep("AttrLeft")->Get<Rect>();
    const Ref<Rect> skinLeft = panel->FindDeep("SkinList")->Get<Rect>();
    // The resting place has to be read before the tap sets the panel moving.
    const float attrRest = attrLeft->AnchoredPosition().x;
    rig.Tap("ShipsDetailPanel/SkinsTab");
    // A single step, so that the slide has begun but is not over.
    rig.Step(1);
    EXPECT_LT(attrLeft->AnchoredPosition().x, attrRest) << "on its way out";
    // Bounds the first step: the panel may have moved left by less than 760.
    EXPECT_GT(attrLeft->AnchoredPosition().x, attrRest - 2 * 380);
    EXPECT_TRUE(attrLeft->GetNode()->ActiveInScene());
    rig.RunUntil([] { return !ShipsDetailSceneMgr::Ins->IsAnimation; }, 1);
    EXPECT_FALSE(attrLeft->GetNode()->ActiveInScene()) << "out of sight once the next is in";
    // Read once the slide has ended. On the way back the hidden list must return to this same
    // place, or its next entrance would start from a wrong one.
    const float skinRest = skinLeft->AnchoredPosition().x;
    rig.Tap("ShipsDetailPanel/AttrsTab");
    rig.RunUntil([] { return !ShipsDetailSceneMgr::Ins->IsAnimation; }, 1);
    EXPECT_FLOAT_EQ(attrLeft->AnchoredPosition().x, attrRest);
    EXPECT_FLOAT_EQ(skinLeft->AnchoredPosition().x, skinRest) << "back at rest, out of sight";
    EXPECT_FALSE(skinLeft->GetNode()->ActiveInScene());
}
