/*
 * Carries a test through the menu's guides as a player would, on top of the game rig and a server
 * that offers the given guides. The login first clears away the greeting dialogs, then the step
 * methods wait, tap and wait again, reading the running overlay from Guide4MainMgr::Ins and the
 * step from MenuGuide. Waiting for a step also checks the layout: the hole and the balloon must
 * fit the target, and the close buttons must keep clear of what stands behind them. Methods that
 * read the target or the mask need the overlay to be up, while waits that run out of time throw
 * with the step or scene reached.
 */
#include "tests/journeys/guides/MenuGuideRig.h"

#include "data/GameData.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "tests/rig/OnScreen.h"
#include "tests/rig/game/WhatStandsBehind.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

/// The hole and the speech take this long to settle.
constexpr float SettleSeconds = 1.2f;
/// Longer than any step takes to move on once the player has done what it asks.
constexpr float GuideStepSeconds = 20;

Server::ServerOptions GuidedServer(std::vector<int> guides, const GameRig::AccountChange& prepare) {
    return {.Guides = std::move(guides), .PrepareAccount = prepare};
}

// Gives the first dialog in list order that the scene holds, or an empty string if none is open.
// Two open at once are handled one after the other by the caller's loop.
std::string OpenGreeting() {
    for (const std::string dialog : {"SignPanel", "NewSignDialog", "TimeLimitSignDialog", "TopUpDialog",
                                     "NewPlayerScoreDialog", "AnniversaryDialog"}) {
        if (Scenes::Find(dialog)) {
            return dialog;
        }
    }
    return {};
}

/// Runs until `isThere`, tapping away the greetings that come before it.
void PutGreetingsAside(Rig& rig, const std::function<bool()>& isThere) {
    // Each pass closes at most one greeting and then asks again, since closing one may bring the
    // next.
    while (!isThere()) {
        try {
            // Ends on either event. If it ran on for the goal alone, a greeting that holds the
            // goal back would use up the whole minute.
            rig.RunUntil([&] { return isThere() || !OpenGreeting().empty(); }, 60);
        } catch (const std::exception& error) {
            rig.ShootForThisTest("guides/greetings_stuck");
            // The index of the pop-up chain is added to tell where the login stopped; -1 stands
            // for a menu that does not exist yet.
            throw std::runtime_error(fmt::format("{} in the scene {}, with the chain at {}", error.what(),
                                                 Scenes::Current(), MenuMgr::Ins ? MenuMgr::Ins->CheckIndex() : -1));
        }
        if (const std::string dialog = OpenGreeting(); !dialog.empty()) {
            rig.RunFor(1);
            rig.Tap(dialog + "/Close");
            // The dialog must have left the scene before the next pass, or it would be found again
            // and tapped while it closes.
            rig.RunUntil([&] { return !Scenes::Find(dialog); });
        }
    }
}

/// Whether the guide's light stands on what it points at: the hole's middle on the target's, and a shown balloon's tail
/// on the target's edge, its hand on the target and its body off it, in the overlay's own units.
testing::AssertionResult LightOnTheTarget(int step) {
    // A layout's rounding, and the frame that the light follows a step behind.
    constexpr float Near = 2;
    // A step that points at nothing, or at a node without a rectangle, has no place to compare
    // with and passes.
    const Ref<Node> target = Guide4MainMgr::Ins->Target();
    if (!target || !target->Get<Rect>()) {
        return testing::AssertionSuccess();
    }
    const Ref<Node> overlay = Guide4MainMgr::Ins->GetNode();
    const Rect& space = *overlay->Get<Rect>();
    // The target is brought into the overlay's space, in which the mask's centre and the balloons'
    // positions are given too, so the window's size plays no part in the tolerances.
    const Bounds box = target->Get<Rect>()->BoundsIn(space);
    const Ref<Image> mask = overlay->Get<Image>();
    // With the mask off there is no hole to measure, but a balloon may still be shown and is
    // checked below.
    if (mask->Enabled()) {
        const Vec2 hole = Vec2(mask->GetMaterial()->GetVector("_Center"));
        if (glm::distance(hole, box.Center()) > Near) {
            return testing::AssertionFailure() << "at step " << step << " the hole stands at " << hole.x << ", "
                                               << hole.y << ", off the middle of " << target->Path();
        }
    }
    const Bounds around = box.Outset({Vec2(Near), Vec2(Near)});
    for (const Ref<Node>& bubble : overlay->Children()) {
        const std::string& side = bubble->Name();
        // The overlay's balloons are named after the side they stand on; its other children, such
        // as the speech, are passed over.
        const bool isBalloon = side == "Above" || side == "Left" || side == "Below" || side == "Right";
        if (!isBalloon || !bubble->ActiveInScene()) {
            continue;
        }
        // The bubble's own position is its tail. It may lie up to 2 units outside the target: for
        // a target from 100 to 200 across, 98 to 202 passes.
        const Vec2 tail = bubble->Get<Rect>()->LocalPosition();
        // A balloon above a target speaks over its tags, which stand on its top edge.
        const bool onTheEdges = tail.x >= around.Min.x && tail.x <= around.Max.x && tail.y >= around.Min.y;
        if (!onTheEdges) {
            return testing::AssertionFailure() << "at step " << step << " the balloon " << side << " points at "
                                               << tail.x << ", " << tail.y << ", off " << target->Path();
        }
        // A hand that taps right at the target's top rings the tags that stand above it.
        constexpr float BelowTheTop = 24;
        const Vec2 hand = bubble->Find<Rect>("Hand")->BoundsIn(space).Center();
        // Up is positive here, so the hand must stay 24 units below the top edge: with the top at
        // 200 it may stand no higher than 176.
        if (!around.Contains(hand) || hand.y > box.Max.y - BelowTheTop) {
            return testing::AssertionFailure() << "at step " << step << " the hand of " << side << " taps " << hand.x
                                               << ", " << hand.y << ", off " << target->Path();
        }
        const Bounds balloon = bubble->Find<Rect>("Balloon")->BoundsIn(space);
        // The target is shrunk by 2 units on each side before the overlap is taken, so a balloon
        // that just touches its edge does not count as covering it.
        const Bounds covered = balloon.Intersection(box.Outset({Vec2(-Near), Vec2(-Near)}));
        if (!covered.IsEmpty()) {
            return testing::AssertionFailure()
                   << "at step " << step << " the balloon " << side << " covers " << covered.Size().x << " x "
                   << covered.Size().y << " of " << target->Path();
        }
    }
    return testing::AssertionSuccess();
}

/// Whether the close button of each open dialog that shows one keeps off the buttons behind it, at that step.
testing::AssertionResult DialogsCloseClear(const GameRig& rig, int step) {
    for (const Ref<Node>& dialog : MenuMgr::Ins->DialogPanel->Children()) {
        const std::string& name = dialog->Name();
        // Dialogs that are hidden, or that have no close button to be found, are skipped.
        if (!GameRig::IsShown(dialog) || !WhatStandsBehind::CloseOf(rig, name)) {
            continue;
        }
        testing::AssertionResult clear = WhatStandsBehind::CloseClearsWhatStandsBehind(rig, name);
        if (!clear) {
            return clear << " at step " << step;
        }
    }
    return testing::AssertionSuccess();
}

} // namespace

// Runs as the second start of the game, on the data folder handed over as its argument. It goes
// through the login like the first start and then expects no overlay; the two seconds leave a
// guide the time to appear.
CHILD_ROLE(GuidesAfterARestart) {
    MenuGuideRig rig({}, {}, {.DataFolder = argument});
    rig.LogInPastTheGreetings();
    rig.RunFor(2);
    EXPECT_FALSE(Guide4MainMgr::Ins) << "guide step " << MenuGuide::CurrentStep() << " is offered again";
}

MenuGuideRig::MenuGuideRig(std::vector<int> guides, const AccountChange& prepare, const RigSettings& settings)
    : GameRig(settings, GuidedServer(std::move(guides), prepare)) {}

void MenuGuideRig::LogInToGuide() {
    LogIn();
    WaitForGuide();
}

// Throws if neither a guide nor a greeting turns up within a minute. The pause at the end lets the
// hole close in before anything is measured or tapped.
void MenuGuideRig::WaitForGuide() {
    PutGreetingsAside(*this, [] { return static_cast<bool>(Guide4MainMgr::Ins); });
    RunFor(SettleSeconds);
}

// Does not promise a guide: it returns either when one has started or when the pop-up chain has
// run out, and the caller checks which.
void MenuGuideRig::LogInPastTheGreetings() {
    LogIn();
    // A guide that starts holds the pop-ups back until it ends.
    PutGreetingsAside(*this, [] { return Guide4MainMgr::Ins || (MenuMgr::Ins && MenuMgr::Ins->IsChainOver()); });
}

// The time limit covers the arrival at the step; the settling comes after it, since the light is
// still moving when the step changes. The two layout checks report a failure without stopping the
// journey.
void MenuGuideRig::WaitForStep(int step) {
    try {
        RunUntil([step] { return MenuGuide::IsAt(step); }, 20);
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("{}: the guide stays at {}, not {}", error.what(), MenuGuide::CurrentStep(), step));
    }
    RunFor(SettleSeconds);
    EXPECT_TRUE(LightOnTheTarget(step));
    EXPECT_TRUE(DialogsCloseClear(*this, step));
}

// Taps the overlay's own node, which catches the touch while a text is shown. The pause comes
// first because the speech has to be fully in before it can be tapped away.
void MenuGuideRig::TapOnText() {
    RunFor(SettleSeconds);
    Tap(Ref<Node>(Guide4MainMgr::Ins->GetNode()));
}

void MenuGuideRig::TapTarget() {
    const Ref<Node> target = Guide4MainMgr::Ins->Target();
    // A failed assertion leaves this method alone; the calling test goes on and fails at its next
    // wait.
    ASSERT_TRUE(target) << "the guide points nowhere at step " << MenuGuide::CurrentStep();
    // What catches the touch may be the control round the part that the guide points at.
    if (CanReach(target)) {
        Tap(target);
    } else {
        // A tap at a point goes to whatever is on top there, so a surrounding control takes it as
        // it would take a finger.
        TapAt(target->Get<Rect>()->ScreenCenter());
    }
}

Bounds MenuGuideRig::HoleOnScreen() {
    const Ref<Node> overlay = Guide4MainMgr::Ins->GetNode();
    const Material& mask = *overlay->Get<Image>()->GetMaterial();
    const Vec2 center = mask.GetVector("_Center");
    // The mask stores half the hole's extent, so a centre of (100, 50) with (30, 20) gives corners
    // at (70, 30) and (130, 70) before they are turned into pixels.
    const Vec2 halfSize{mask.GetFloat("_SilderX"), mask.GetFloat("_SilderY")};
    const Rect& space = *overlay->Get<Rect>();
    return {space.ToScreen(center - halfSize), space.ToScreen(center + halfSize)};
}

std::string MenuGuideRig::ShownBalloon() const {
    for (const char* side : {"Above", "Left", "Below", "Right"}) {
        const std::string path = fmt::format("Guide4Main/{}/Balloon", side);
        if (IsShown(path)) {
            return path;
        }
    }
    return {};
}

// Neighbours are told by name: nodes that bear the target's name and have a rectangle count as
// cells of the same list. Fails as well when there is no target or no balloon, so that a caller
// cannot pass by measuring nothing.
testing::AssertionResult MenuGuideRig::BalloonOffTheTargetsNeighbours() const {
    const Ref<Node> target = Guide4MainMgr::Ins->Target();
    const std::string balloon = ShownBalloon();
    if (!target || balloon.empty()) {
        return testing::AssertionFailure() << "the guide points at nothing with a balloon";
    }
    const Bounds drawn = OnScreen(FindAll(balloon).front());
    Ref<Node> covered;
    // Walks down the tree and stops at the first cell that is covered. The target's own branch and
    // inactive nodes are left out. It is a std::function because it calls itself.
    const std::function<void(const Ref<Node>&)> look = [&](const Ref<Node>& node) {
        for (const Ref<Node>& child : node->Children()) {
            if (covered || child == target || !child->ActiveInScene()) {
                continue;
            }
            const bool isNeighbour = child->Name() == target->Name() && child->Get<Rect>();
            if (isNeighbour && !drawn.Intersection(ShownOnScreen(child)).IsEmpty()) {
                covered = child;
            }
            look(child);
        }
    };
    // The cells of a list may each stand in a frame of their own.
    look(target->Parent()->Parent());
    if (covered) {
        return testing::AssertionFailure() << balloon << " covers " << covered->Path();
    }
    return testing::AssertionSuccess();
}

// Step and target are noted before the first tap, and the refusal is set before it too. Once the
// overlay has lifted, the guide must still be at that step, under the prompt as well as after it.
// The second tap is the real one, and its result is left for the caller to wait for.
void MenuGuideRig::TapTargetRefusedOnce(Msg::MsgType request) {
    const int step = MenuGuide::CurrentStep();
    const Ref<Node> target = Guide4MainMgr::Ins->Target();
    RefuseNext(request);
    TapTarget();
    RunUntil([] { return !MenuMgr::Ins->Loading->IsShown(); });
    RunFor(SettleSeconds);
    EXPECT_TRUE(MenuGuide::IsAt(step)) << "a refusal moved the guide from " << step << " to "
                                       << MenuGuide::CurrentStep();
    // The prompt of the refusal covers the guided dialog, which stays where it stands behind it.
    if (Scenes::Find("PromptDialog")) {
        EXPECT_TRUE(LightOnTheTarget(step)) << "under the prompt";
        Tap("PromptDialog/Btn1");
        RunUntil([] { return !Scenes::Find("PromptDialog"); });
        RunFor(SettleSeconds);
    }
    ASSERT_TRUE(Guide4MainMgr::Ins) << "a refusal ended the guide";
    // The same node, not merely one at the same place: a guide that had started over or rebuilt
    // its screen would differ here.
    EXPECT_EQ(Guide4MainMgr::Ins->Target(), target);
    EXPECT_TRUE(MenuGuide::IsAt(step));
    EXPECT_TRUE(LightOnTheTarget(step));
    TapTarget();
}

void MenuGuideRig::FollowOneStep() {
    const int step = MenuGuide::CurrentStep();
    // A step is over in three ways: the overlay has gone, the number has changed, or the game has
    // left the menu. The missing overlay is asked first.
    const auto hasMoved = [step] {
        return !Guide4MainMgr::Ins || MenuGuide::CurrentStep() != step || Scenes::Current() != "menu1";
    };
    // A text comes before a target, since while it is shown it takes the touches. A step with
    // neither is left to move on by itself within the time limit.
    if (IsShown("Guide4Main/TextBg")) {
        TapOnText();
    } else if (Guide4MainMgr::Ins->Target()) {
        RunFor(SettleSeconds);
        TapTarget();
    }
    if (!TryUntil(hasMoved, GuideStepSeconds)) {
        ShootForThisTest("guides/guide_stuck");
        throw std::runtime_error(fmt::format("the guide stays at {}{}", step,
                                             MenuMgr::Ins->Loading->IsShown() ? " under the loading overlay" : ""));
    }
}

void MenuGuideRig::FollowGuideToItsEnd() {
    while (Guide4MainMgr::Ins && Scenes::Current() == "menu1") {
        FollowOneStep();
    }
}

void MenuGuideRig::WaitForGuideEnd() {
    RunUntil([] { return !Guide4MainMgr::Ins; }, 20);
}

// Asks the account as the server stores it, so it turns true when the report has arrived, which
// may be before the overlay closes.
bool MenuGuideRig::HasDone(int guide) {
    const auto& done = StoredAccount().guides_done();
    return std::ranges::count(done, guide) > 0;
}

// The check itself stands in GuidesAfterARestart, which runs in the restarted game.
void MenuGuideRig::RestartWithoutGuides() {
    Restart(GuidesAfterARestart);
}
