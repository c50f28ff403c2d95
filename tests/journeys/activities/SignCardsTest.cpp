/*
 * Picks the middle card of the sign-in dialog, turns it over with a second tap on the card itself,
 * and checks that the first card stays closed.
 */
#include "engine/scene/Scenes.h"
#include "tests/rig/game/GameRig.h"
#include "ui/activities/signin/SignBaseItemUI.h"
#include "ui/activities/signin/SignSceneMgr2.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

TEST(SignCards, APickedCardIsTurnedOverWithAFlashAndTheOthersFade) {
    GameRig rig;
    rig.EnterMenu();
    // The menu's own pop-ups have to be over, or one of them could lie across the dialog opened
    // here.
    rig.RunUntil([] { return MenuMgr::Ins->IsChainOver(); });
    const Ref<SignSceneMgr2> dialog = MenuMgr::Ins->ShowDialog("SignDialog2")->Get<SignSceneMgr2>();
    rig.RunFor(1);
    rig.Shoot("activities/sign_cards");
    const Ref<SignBaseItemUI> middle = dialog->Items.at(1);
    rig.Tap(middle->GetNode()->Find("Btn"));
    // A second pick while the first animates is ignored.
    rig.Tap(dialog->Items.at(0)->GetNode()->Find("Btn"));
    rig.RunFor(0.5F);
    EXPECT_FALSE(dialog->isAnimationing);
    rig.Shoot("activities/sign_cards_picked");
    // This tap goes to the card and not to its Btn, and 3 s later it must be open.
    rig.Tap(middle);
    rig.RunFor(0.5F);
    rig.Shoot("activities/sign_cards_flash");
    rig.RunFor(2.5F);
    EXPECT_TRUE(middle->IsOpen);
    EXPECT_FALSE(dialog->Items.at(0)->IsOpen);
    EXPECT_FLOAT_EQ(middle->GetNode()->LocalScale().x, 1);
    EXPECT_FALSE(dialog->isAnimationing);
    rig.Shoot("activities/sign_cards_open");
}
