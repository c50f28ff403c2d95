/*
 * Checks a menu dialog against the buttons that stand behind it. What comes earlier in the node
 * tree counts as behind: the siblings before the dialog layer, then the dialogs before this one.
 * From each button there the part covered by the dialog's frame is cut away, and the rest must
 * keep clear of the close button, widened by a near miss. ExpectClear lets the dialog open, runs
 * the checks, and then keeps a MoveWatch on it for a while before it looks at the close button
 * again. All of this needs the menu's dialog layer to exist.
 */
#include "tests/rig/game/WhatStandsBehind.h"

#include "engine/ui/Rect.h"
#include "engine/ui/controls/Button.h"
#include "tests/rig/OnScreen.h"
#include "tests/rig/game/CloseCorner.h"
#include "tests/rig/game/DialogPlaces.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/menu/root/MenuMgr.h"

#include <array>

namespace WhatStandsBehind {

namespace {

/// The parts of a button that hang over its edges, such as a widget's countdown, the name under a round button or the
/// picture above a chest's mark.
std::vector<Bounds> WhatHangsOn(const Ref<Node>& button, const Bounds& own) {
    std::vector<Bounds> parts;
    for (const Ref<Node>& child : button->Children()) {
        // A child without a Rect has no bounds to measure. Only direct children are visited.
        if (!GameRig::IsShown(child) || !child->Get<Rect>()) {
            continue;
        }
        const Bounds part = ShownOnScreen(child);
        // A part wholly within the button equals its own intersection and is dropped, as the
        // button's bounds already speak for it. One that sticks out is kept whole, not only its
        // overhang.
        if (!part.IsEmpty() && part.Intersection(own) != part) {
            parts.push_back(part);
        }
    }
    return parts;
}

/// The parts of those bounds that the cover leaves in view: up to four strips around it.
std::vector<Bounds> Outside(const Bounds& bounds, const Bounds& cover) {
    const Bounds covered = bounds.Intersection(cover);
    if (covered.IsEmpty()) {
        return {bounds};
    }
    // The lower and upper strips take the full width, the side strips only the height of the
    // cover, so no two overlap. For bounds (0, 0) to (100, 50) and a cover (40, -10) to (200, 30),
    // the lower and right strips have no extent, which leaves (0, 30) to (100, 50) and (0, 0) to
    // (40, 30).
    const std::array strips{
        Bounds{bounds.Min, {bounds.Max.x, covered.Min.y}},
        Bounds{{bounds.Min.x, covered.Max.y}, bounds.Max},
        Bounds{{bounds.Min.x, covered.Min.y}, {covered.Min.x, covered.Max.y}},
        Bounds{{covered.Max.x, covered.Min.y}, {bounds.Max.x, covered.Max.y}},
    };
    std::vector<Bounds> left;
    for (const Bounds& strip : strips) {
        if (!strip.IsEmpty()) {
            left.push_back(strip);
        }
    }
    return left;
}

} // namespace

std::string Describe(const Bounds& bounds) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", bounds.Min.x, bounds.Min.y, bounds.Max.x, bounds.Max.y);
}

Ref<Node> DialogNamed(const GameRig& rig, const std::string& dialog) {
    const Ref<Node> layer = MenuMgr::Ins->DialogPanel;
    // The node is a copy because the climb reassigns it. A match outside the dialog layer climbs
    // past the root to null, and the next match is tried.
    for (Ref<Node> node : rig.FindAll(dialog)) {
        while (node && node->Parent() != layer) {
            node = node->Parent();
        }
        if (node) {
            return node;
        }
    }
    return nullptr;
}

std::vector<Ref<Node>> ButtonsBehind(const Ref<Node>& dialog) {
    const Ref<Node> layer = MenuMgr::Ins->DialogPanel;
    std::vector<Ref<Node>> behind;
    // Siblings after the layer are in front of it, so the walk stops there.
    for (const Ref<Node>& under : layer->Parent()->Children()) {
        if (under == layer) {
            break;
        }
        behind.push_back(under);
    }
    for (const Ref<Node>& other : layer->Children()) {
        // The dialog must be a child of the layer: with null, the loop never breaks and the
        // buttons of every dialog count as behind.
        if (other == dialog) {
            break;
        }
        behind.push_back(other);
    }
    std::vector<Ref<Node>> buttons;
    for (const Ref<Node>& root : behind) {
        for (const Ref<Button>& button : root->GetAllBelow<Button>()) {
            if (GameRig::IsShown(button->GetNode()) && !ShownOnScreen(button->GetNode()).IsEmpty()) {
                buttons.push_back(button->GetNode());
            }
        }
    }
    return buttons;
}

Ref<Node> CloseOf(const GameRig& rig, const std::string& dialog) {
    // More than one frame can match the name, so a frame without a close button does not end the
    // search.
    for (const Ref<Node>& frame : rig.FindAll(dialog + "/Bg")) {
        if (const Ref<Node> close = CloseCorner::CloseOf(frame)) {
            return close;
        }
    }
    return nullptr;
}

testing::AssertionResult CloseClearsWhatStandsBehind(const GameRig& rig, const std::string& dialog) {
    // In the canvas's units: a tap that misses the close button by this much still lands on what lies around it.
    constexpr float NearMiss = 8;
    const Ref<Node> closeButton = CloseOf(rig, dialog);
    if (!closeButton) {
        return testing::AssertionFailure() << dialog << " shows no close button";
    }
    const Ref<Node> layer = MenuMgr::Ins->DialogPanel;
    const float pixelsPerUnit = OnScreen(layer).Size().y / layer->Get<Rect>()->Size().y;
    const Bounds close = OnScreen(closeButton);
    // With 720 pixels for 1080 units, the near miss of 8 units adds about 5.3 pixels on each side.
    const Bounds reach = close.Outset({Vec2(NearMiss * pixelsPerUnit), Vec2(NearMiss * pixelsPerUnit)});
    // The frame is opaque: what it covers behind it, no finger can reach.
    const Bounds frame = OnScreen(closeButton->Parent());
    for (const Ref<Node>& behind : ButtonsBehind(DialogNamed(rig, dialog))) {
        const Bounds drawn = ShownOnScreen(behind);
        // A button wholly under the frame leaves no strips and so cannot fail.
        for (const Bounds& uncovered : Outside(drawn, frame)) {
            if (!reach.Intersection(uncovered).IsEmpty()) {
                return testing::AssertionFailure() << dialog << "'s close button at " << Describe(close) << " lies by "
                                                   << behind->Path() << " at " << Describe(drawn);
            }
        }
        // What hangs over an edge lies outside the button's own bounds, so the check above would
        // miss a close button that touches only a countdown.
        for (const Bounds& part : WhatHangsOn(behind, drawn)) {
            for (const Bounds& uncovered : Outside(part, frame)) {
                if (!reach.Intersection(uncovered).IsEmpty()) {
                    return testing::AssertionFailure()
                           << dialog << "'s close button at " << Describe(close) << " touches what hangs on "
                           << behind->Path() << ", at " << Describe(part);
                }
            }
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult HoldsItsButtons(const GameRig& rig, const std::string& dialog, const std::string& frame) {
    // Half a pixel either way is rounding.
    constexpr float Rounding = 0.5F;
    // Throws if no such frame is shown, so the dialog must be open by now.
    const Ref<Node> frameNode = rig.FindAll(dialog + "/" + frame).at(0);
    const Bounds edges = OnScreen(frameNode).Outset({Vec2(Rounding), Vec2(Rounding)});
    for (const Ref<Button>& button : DialogNamed(rig, dialog)->GetAllBelow<Button>()) {
        const Ref<Node> node = button->GetNode();
        const Bounds drawn = ShownOnScreen(node);
        if (!GameRig::IsShown(node) || drawn.IsEmpty()) {
            continue;
        }
        // The intersection equals the button's bounds only when no part of them sticks out of the
        // frame.
        if (edges.Intersection(drawn) != drawn) {
            return testing::AssertionFailure() << node->Path() << " at " << Describe(drawn) << " lies off "
                                               << frameNode->Path() << " at " << Describe(edges);
        }
    }
    return testing::AssertionSuccess();
}

// The members are initialised in the order of their declaration, and Now reads dialog and node, so
// last must stay declared after both. The dialog is looked up before the wait for its frame, so it
// should be open already.
MoveWatch::MoveWatch(GameRig& rig, const std::string& dialog, const std::string& frame)
    : rig(rig), dialog(DialogNamed(rig, dialog)), node(rig.WaitFor(dialog + "/" + frame)), last(Now()) {
    rig.AfterFrame.Join(this, &MoveWatch::Look);
}

MoveWatch::~MoveWatch() {
    // Without this, a later frame would call Look on a destroyed watch.
    rig.AfterFrame.Leave(this);
}

MoveWatch::Standing MoveWatch::Now() const {
    Standing standing{.Drawn = OnScreen(node), .Size = node->Get<Rect>()->Size()};
    for (const Ref<Node>& button : ButtonsBehind(dialog)) {
        standing.Buttons.push_back(OnScreen(button));
    }
    for (const Ref<Node>& open : MenuMgr::Ins->DialogPanel->Children()) {
        // A dialog that is closing stops counting as soon as it is doomed, which gives the others
        // cause to move on that frame.
        standing.Dialogs += open->ActiveInScene() && !open->IsDoomed() ? 1 : 0;
    }
    return standing;
}

void MoveWatch::Look() {
    // Once the frame's node is gone there is nothing to measure, and the count stays as it was.
    if (!node) {
        return;
    }
    Standing now = Now();
    if (now.Drawn != last.Drawn) {
        // A move with a cause is counted too; only one without a cause fails the test.
        ++moves;
        if (!now.HasCauseToMove(last)) {
            ADD_FAILURE() << node->Path() << " moved from " << Describe(last.Drawn) << " to " << Describe(now.Drawn)
                          << " while nothing changed behind it or in front of it";
        }
    }
    // Each frame is compared with the one before, so a cause excuses a move only on the frame
    // where it shows: a button that changes on frame 10 does not excuse a move on frame 11.
    last = std::move(now);
}

void ExpectClear(GameRig& rig, const std::string& dialog) {
    rig.WaitFor(dialog + "/Bg");
    // Gives the opening time to end, so that the checks measure the place where the dialog comes
    // to rest.
    rig.RunFor(0.6F);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, dialog + "/Bg"));
    const Ref<Node> close = CloseOf(rig, dialog);
    // The null test comes first, so a missing close button fails here without being used, and the
    // later checks still run.
    EXPECT_TRUE(close && ScreenShapes::InTheWindow(close)) << dialog << "'s close button lies outside the window";
    EXPECT_TRUE(close && rig.CanReach(close)) << dialog << "'s close button is out of reach";
    EXPECT_TRUE(CloseClearsWhatStandsBehind(rig, dialog));
    EXPECT_TRUE(HoldsItsButtons(rig, dialog));
    EXPECT_TRUE(CloseCorner::OnTheFramesArtOnly(DialogNamed(rig, dialog)));
    EXPECT_TRUE(DialogPlaces::StandsInItsPlace(DialogNamed(rig, dialog)));
    // Made only now, so the opening's own movement is not counted. It watches until the function
    // returns.
    const MoveWatch watch(rig, dialog);
    rig.RunFor(StandingSeconds);
    // The buttons behind may have changed in the meantime, so the first answer no longer settles
    // it.
    EXPECT_TRUE(CloseClearsWhatStandsBehind(rig, dialog));
}

} // namespace WhatStandsBehind
