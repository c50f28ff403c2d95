// A dialog stands against the one that a player sees behind it: one that is closing, or that the new one hides once
// it is open, is no longer behind it. Each place is measured against the same dialog shown alone, or over a dialog
// that stays, as drawn.
#include "platform/local/SystemPanel.h"
#include "tests/rig/OnScreen.h"
#include "tests/rig/game/GameRig.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr float Rounding = 0.5F;

Bounds FrameOf(const Ref<Node>& dialog) {
    return OnScreen(dialog->Find("Bg"));
}

void ExpectSamePlace(const Bounds& drawn, const Bounds& expected) {
    EXPECT_NEAR(drawn.Min.y, expected.Min.y, Rounding);
    EXPECT_NEAR(drawn.Max.y, expected.Max.y, Rounding);
    EXPECT_NEAR(drawn.Min.x, expected.Min.x, Rounding);
}

Ref<Node> OpenPrompt(GameRig& rig) {
    const Ref<Node> prompt = MenuMgr::Ins->ShowPromptDialog("[[change_hd_tips]]", 1)->GetNode();
    rig.RunFor(1);
    return prompt;
}

/// Closes it by its own button, and lets its closing run out.
void Dismiss(GameRig& rig, const Ref<Node>& dialog) {
    dialog->Get<BaseDialog>()->CloseAnim();
    rig.RunUntil([&] { return !dialog; });
    rig.RunFor(0.2F);
}

struct Measured {
    Bounds Alone;
    Bounds OverSettings;
};

/// Where a prompt stands alone, and over the settings.
Measured MeasurePrompts(GameRig& rig) {
    Measured measured;
    const Ref<Node> alone = OpenPrompt(rig);
    measured.Alone = FrameOf(alone);
    Dismiss(rig, alone);
    const Ref<Node> settings = MenuMgr::Ins->ShowDialog("SettingPanel");
    rig.RunFor(1);
    const Ref<Node> over = OpenPrompt(rig);
    measured.OverSettings = FrameOf(over);
    Dismiss(rig, over);
    Dismiss(rig, settings);
    return measured;
}

TEST(DialogsBehind, ADialogOpenedAsTheOneBehindClosesOrHidesStandsAsIfAlone) {
    GameRig rig;
    rig.EnterMenu();
    const Measured measured = MeasurePrompts(rig);
    // Else the cases below could not tell one place from the other.
    ASSERT_GT(std::abs(measured.OverSettings.Max.y - measured.Alone.Max.y), 1);

    // The confirmation closes, and its answer opens at once.
    const Ref<Node> asked = OpenPrompt(rig);
    asked->Get<BaseDialog>()->CloseAnim();
    const Ref<Node> answer = OpenPrompt(rig);
    ExpectSamePlace(FrameOf(answer), measured.Alone);
    Dismiss(rig, answer);

    // A dialog that hides the one it opens over once it is open.
    const Ref<Node> settings = MenuMgr::Ins->ShowDialog("SettingPanel");
    rig.RunFor(1);
    const Ref<PromptDialogMgr> hiding = MenuMgr::Ins->ShowPromptDialog("[[change_hd_tips]]", 1);
    hiding->SetPreUI(settings);
    rig.RunFor(1);
    EXPECT_FALSE(settings->ActiveInScene());
    ExpectSamePlace(FrameOf(hiding->GetNode()), measured.Alone);
}

TEST(DialogsBehind, TheCloseBehindStaysHiddenWhileADialogOpenedAsTheMiddleOneClosedStandsOverIt) {
    GameRig rig;
    rig.EnterMenu();
    const Measured measured = MeasurePrompts(rig);

    const Ref<Node> settings = MenuMgr::Ins->ShowDialog("SettingPanel");
    rig.RunFor(1);
    const Ref<Node> asked = OpenPrompt(rig);
    EXPECT_FALSE(rig.IsShown("SettingPanel/Close"));
    asked->Get<BaseDialog>()->CloseAnim();
    const Ref<Node> answer = OpenPrompt(rig);
    EXPECT_FALSE(asked);
    ExpectSamePlace(FrameOf(answer), measured.OverSettings);
    EXPECT_FALSE(rig.IsShown("SettingPanel/Close"));

    Dismiss(rig, answer);
    EXPECT_TRUE(rig.IsShown("SettingPanel/Close"));
}

TEST(DialogsBehind, APageOfThePlatformStandsOverTheMenusDialogAsOneOfItsOwn) {
    GameRig rig;
    rig.EnterMenu();
    const Measured measured = MeasurePrompts(rig);

    rig.Tap("SettingBtn");
    rig.Tap("AccountTab");
    rig.Tap("GiftCode");
    const Ref<Node> page = rig.WaitFor("SystemPanel/Panel");
    rig.RunFor(0.5F);
    EXPECT_NEAR(OnScreen(page).Max.y, measured.OverSettings.Max.y, Rounding);
    EXPECT_FALSE(rig.IsShown("SettingPanel/Close"));

    rig.Tap("SystemPanel/Confirm");
    rig.RunUntil([] { return !SystemPanel::IsAnyOpen(); });
    rig.Step();
    EXPECT_TRUE(rig.IsShown("SettingPanel/Close"));
}

} // namespace
