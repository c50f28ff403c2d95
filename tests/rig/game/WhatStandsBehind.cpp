#include "tests/rig/game/WhatStandsBehind.h"

#include "engine/ui/Rect.h"
#include "engine/ui/controls/Button.h"
#include "tests/rig/OnScreen.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/menu/root/MenuMgr.h"

namespace WhatStandsBehind {

namespace {

/// Where a node is drawn, cut to what the clipping rectangles above it, such as a list's, let show.
Bounds Shown(const Ref<Node>& node) {
    Bounds drawn = OnScreen(node);
    for (Ref<Node> above = node->Parent(); above; above = above->Parent()) {
        const Ref<Rect> rect = above->Get<Rect>();
        if (rect && rect->Clip) {
            drawn = drawn.Intersection(OnScreen(above));
        }
    }
    return drawn;
}

/// The parts of a button that hang over its edges, such as a widget's countdown, the name under a round button or the
/// picture above a chest's mark.
std::vector<Bounds> WhatHangsOn(const Ref<Node>& button, const Bounds& own) {
    std::vector<Bounds> parts;
    for (const Ref<Node>& child : button->Children()) {
        if (!GameRig::IsShown(child) || !child->Get<Rect>()) {
            continue;
        }
        const Bounds part = Shown(child);
        if (!part.IsEmpty() && part.Intersection(own) != part) {
            parts.push_back(part);
        }
    }
    return parts;
}

} // namespace

std::string Describe(const Bounds& bounds) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", bounds.Min.x, bounds.Min.y, bounds.Max.x, bounds.Max.y);
}

Ref<Node> DialogNamed(const GameRig& rig, const std::string& dialog) {
    const Ref<Node> layer = MenuMgr::Ins->DialogPanel;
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
    for (const Ref<Node>& under : layer->Parent()->Children()) {
        if (under == layer) {
            break;
        }
        behind.push_back(under);
    }
    for (const Ref<Node>& other : layer->Children()) {
        if (other == dialog) {
            break;
        }
        behind.push_back(other);
    }
    std::vector<Ref<Node>> buttons;
    for (const Ref<Node>& root : behind) {
        for (const Ref<Button>& button : root->GetAllBelow<Button>()) {
            if (GameRig::IsShown(button->GetNode()) && !Shown(button->GetNode()).IsEmpty()) {
                buttons.push_back(button->GetNode());
            }
        }
    }
    return buttons;
}

Ref<Node> CloseOf(const GameRig& rig, const std::string& dialog) {
    for (const Ref<Node>& frame : rig.FindAll(dialog + "/Bg")) {
        for (const Ref<Node>& child : frame->Children()) {
            if ((child->Name() == "Close" || child->Name() == "CloseBtn") && GameRig::IsShown(child)) {
                return child;
            }
        }
    }
    return nullptr;
}

namespace {

/// Whether any of what lies under the close button, with the margin of a near miss, is left uncovered by its frame.
bool ReachesPastTheFrame(const Bounds& close, const Bounds& under, const Bounds& frame) {
    const Bounds shared = close.Intersection(under);
    return !shared.IsEmpty() && frame.Intersection(shared) != shared;
}

} // namespace

Bounds FrameOf(const GameRig& rig, const std::string& dialog) {
    return OnScreen(rig.FindAll(dialog + "/Bg").at(0));
}

testing::AssertionResult CloseClearsWhatStandsBehind(const GameRig& rig, const std::string& dialog) {
    // In pixels: a close button nearer than this seems to touch what hangs on a button.
    constexpr float VisibleGap = 3;
    const Ref<Node> closeButton = CloseOf(rig, dialog);
    if (!closeButton) {
        return testing::AssertionFailure() << dialog << " shows no close button";
    }
    const Bounds close = OnScreen(closeButton);
    const Bounds nearMiss = close.Outset({Vec2(NearMiss), Vec2(NearMiss)});
    const Bounds frame = FrameOf(rig, dialog);
    for (const Ref<Node>& behind : ButtonsBehind(DialogNamed(rig, dialog))) {
        const Bounds drawn = Shown(behind);
        if (ReachesPastTheFrame(nearMiss, drawn, frame)) {
            return testing::AssertionFailure()
                   << dialog << "'s close button at " << Describe(close) << " lies over " << behind->Path() << " at "
                   << Describe(drawn) << ", beside its frame at " << Describe(frame);
        }
        for (const Bounds& part : WhatHangsOn(behind, drawn)) {
            if (ReachesPastTheFrame(close.Outset({Vec2(VisibleGap), Vec2(VisibleGap)}), part, frame)) {
                return testing::AssertionFailure() << dialog << "'s close button at " << Describe(close) << " touches "
                                                   << "what hangs on " << behind->Path() << ", at " << Describe(part);
            }
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult CloseOnItsFrame(const GameRig& rig, const std::string& dialog) {
    const Ref<Node> closeButton = CloseOf(rig, dialog);
    if (!closeButton) {
        return testing::AssertionFailure() << dialog << " shows no close button";
    }
    const Bounds close = OnScreen(closeButton);
    const Bounds nearMiss = close.Outset({Vec2(NearMiss), Vec2(NearMiss)});
    const Bounds frame = FrameOf(rig, dialog);
    if (frame.Intersection(nearMiss) != nearMiss) {
        return testing::AssertionFailure()
               << dialog << "'s close button at " << Describe(close)
               << ", with a near miss round it, reaches past its frame at " << Describe(frame);
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult HoldsItsButtons(const GameRig& rig, const std::string& dialog, const std::string& frame) {
    // Half a pixel either way is rounding.
    constexpr float Rounding = 0.5F;
    const Ref<Node> frameNode = rig.FindAll(dialog + "/" + frame).at(0);
    const Bounds edges = OnScreen(frameNode).Outset({Vec2(Rounding), Vec2(Rounding)});
    const Ref<Node> close = CloseOf(rig, dialog);
    for (const Ref<Button>& button : DialogNamed(rig, dialog)->GetAllBelow<Button>()) {
        const Ref<Node> node = button->GetNode();
        const Bounds drawn = Shown(node);
        if (!GameRig::IsShown(node) || drawn.IsEmpty()) {
            continue;
        }
        const bool isOnIt = node == close ? edges.Contains(drawn.Center()) : edges.Intersection(drawn) == drawn;
        if (!isOnIt) {
            return testing::AssertionFailure() << node->Path() << " at " << Describe(drawn) << " lies off "
                                               << frameNode->Path() << " at " << Describe(edges);
        }
    }
    return testing::AssertionSuccess();
}

MoveWatch::MoveWatch(GameRig& rig, const std::string& dialog, const std::string& frame)
    : rig(rig), dialog(DialogNamed(rig, dialog)), node(rig.WaitFor(dialog + "/" + frame)), last(Now()) {
    rig.AfterFrame.Join(this, &MoveWatch::Look);
}

MoveWatch::~MoveWatch() {
    rig.AfterFrame.Leave(this);
}

MoveWatch::Standing MoveWatch::Now() const {
    Standing standing{.Drawn = OnScreen(node), .Size = node->Get<Rect>()->Size()};
    for (const Ref<Node>& button : ButtonsBehind(dialog)) {
        standing.Buttons.push_back(OnScreen(button));
    }
    for (const Ref<Node>& open : MenuMgr::Ins->DialogPanel->Children()) {
        standing.Dialogs += open->ActiveInScene() && !open->IsDoomed() ? 1 : 0;
    }
    return standing;
}

void MoveWatch::Look() {
    if (!node) {
        return;
    }
    Standing now = Now();
    if (now.Drawn != last.Drawn) {
        ++moves;
        if (!now.HasCauseToMove(last)) {
            ADD_FAILURE() << node->Path() << " moved from " << Describe(last.Drawn) << " to " << Describe(now.Drawn)
                          << " while nothing changed behind it or in front of it";
        }
    }
    last = std::move(now);
}

void ExpectClear(GameRig& rig, const std::string& dialog) {
    rig.WaitFor(dialog + "/Bg");
    rig.RunFor(0.6F);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, dialog + "/Bg"));
    const Ref<Node> close = CloseOf(rig, dialog);
    EXPECT_TRUE(close && ScreenShapes::InTheWindow(close)) << dialog << "'s close button lies outside the window";
    EXPECT_TRUE(close && rig.CanReach(close)) << dialog << "'s close button is out of reach";
    EXPECT_TRUE(CloseClearsWhatStandsBehind(rig, dialog));
    EXPECT_TRUE(CloseOnItsFrame(rig, dialog));
    EXPECT_TRUE(HoldsItsButtons(rig, dialog));
    const MoveWatch watch(rig, dialog);
    rig.RunFor(StandingSeconds);
    EXPECT_TRUE(CloseClearsWhatStandsBehind(rig, dialog));
}

} // namespace WhatStandsBehind
