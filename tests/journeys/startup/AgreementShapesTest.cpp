/*
 * Opens the agreements and the terms at three window shapes and checks that the button which
 * accepts each can be reached. Every test runs once for each ScreenShape: its Size opens the rig's
 * window and its Name ends the screenshot's name, so the pictures of one shape do not replace
 * those of another.
 */
#include "assets/Resources.h"
#include "engine/ui/Canvas.h"
#include "tests/rig/game/GameRig.h"
#include "tests/rig/game/ScreenShapes.h"

#include <gtest/gtest.h>

namespace {

class AgreementShapes : public testing::TestWithParam<ScreenShape> {};

/// The start-up agreement, the user agreement that the login's link opens, and the terms that a script may show over
/// the menu: each whole and within reach at every shape.
TEST_P(AgreementShapes, TheAgreementsAndTheTermsFit) {
    GameRig rig({.Size = GetParam().Size});
    rig.Launch();
    // The page is switched on by hand through the root above the logo, so the test does not depend
    // on whether this start would have shown it.
    rig.WaitFor("Logo1")->Root()->Find("Protocol1")->SetActive(true);
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.CanReach("Protocol1/Agree"));
    rig.Shoot(fmt::format("startup/agreement_{}", GetParam().Name));
    rig.Tap("Protocol1/Agree");
    rig.Tap("Protocol2/Agree");

    rig.WaitForScene("login2");
    rig.WaitFor("Shell");
    rig.RunFor(0.9f);
    rig.Tap("Contract");
    rig.WaitFor("SystemPanel");
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.CanReach("SystemPanel/Confirm"));
    rig.Shoot(fmt::format("startup/user_agreement_{}", GetParam().Name));
    rig.Tap("SystemPanel/Confirm");
    EXPECT_FALSE(rig.IsShown("SystemPanel"));
}

TEST_P(AgreementShapes, TheTermsFitOverTheMenu) {
    GameRig rig({.Size = GetParam().Size});
    rig.EnterMenu(GameRig::SignInToday);
    rig.RunFor(1);
    // The dialog gets a canvas on a node of its own and so needs no place in the menu's tree.
    Resources::Load("Scenes/ProtocolDialog")->Instantiate(Node::Create()->Add<Canvas>()->GetNode());
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.CanReach("ProtocolDialog/Continue"));
    rig.Shoot(fmt::format("startup/terms_{}", GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, AgreementShapes,
                         testing::Values(ScreenShapes::FourByThree, ScreenShapes::SixteenByNine,
                                         ScreenShapes::TwentyOneByNine),
                         ScreenShapes::NameOf);

} // namespace
