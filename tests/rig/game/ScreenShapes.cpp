/*
 * Measures where nodes are drawn in the window and turns rules about their place into gtest
 * results whose failures tell what was measured. The checks that take a path ask the rig for the
 * shown nodes and fail if there are none, so a missing node never passes as well placed. Y grows
 * upwards here: Min.y is a lower edge and Max.y an upper one. Bounds are in window pixels, and
 * PixelsPerUnit links them to distances given in the canvas's units.
 */
#include "tests/rig/game/ScreenShapes.h"

#include "engine/os/Window.h"
#include "tests/rig/OnScreen.h"
#include "ui/common/TopInfoMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <fmt/format.h>

namespace {

std::string Describe(const Bounds& bounds) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", bounds.Min.x, bounds.Min.y, bounds.Max.x, bounds.Max.y);
}

/// Half a pixel either way is rounding.
bool IsInTheWindow(const Bounds& drawn) {
    // The window grows by half a pixel on each side, so an edge at -0.4 passes and one at -0.6
    // fails.
    const Bounds window = Bounds{Vec2(0), Vec2(Window::Size())}.Outset({Vec2(0.5F), Vec2(0.5F)});
    // The bounds are upright boxes, so two opposite corners inside mean that the whole box is
    // inside.
    return window.Contains(drawn.Min) && window.Contains(drawn.Max);
}

/// Pixels of the window to a unit of the canvas that holds that node.
float PixelsPerUnit(const Ref<Node>& node) {
    Ref<Node> canvas = node;
    // The climb ends below the first ancestor without a Rect, and the last node reached counts as
    // the canvas. A node whose parent has no Rect is its own canvas.
    for (Ref<Node> above = node->Parent(); above && above->Get<Rect>(); above = above->Parent()) {
        canvas = above;
    }
    // A canvas 1080 units high drawn over 720 pixels gives two thirds of a pixel to a unit. Its
    // height must not be zero.
    return OnScreen(canvas).Size().y / canvas->Get<Rect>()->Size().y;
}

} // namespace

testing::AssertionResult ScreenShapes::InTheWindow(const Rig& rig, std::string_view path) {
    const std::vector<Ref<Node>> shown = rig.FindAll(path);
    if (shown.empty()) {
        return testing::AssertionFailure() << path << " is not shown";
    }
    // One node outside fails the whole path, and its own message is passed on.
    for (const Ref<Node>& node : shown) {
        if (testing::AssertionResult inside = InTheWindow(node); !inside) {
            return inside;
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult ScreenShapes::InTheWindow(const Ref<Node>& node) {
    const Bounds drawn = OnScreen(node);
    if (!IsInTheWindow(drawn)) {
        return testing::AssertionFailure() << node->Path() << " lies at " << Describe(drawn) << ", beyond the window";
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult ScreenShapes::InsideTheMargin(const Ref<Node>& node) {
    // As the menu keeps its dialogs inside the screen, in the canvas's units.
    constexpr float Margin = 36;
    // The tolerance makes the margin smaller: at two thirds of a pixel to a unit, 36 units are 24
    // pixels, and 23.5 are asked for.
    const float margin = Margin * PixelsPerUnit(node) - 0.5F;
    const Bounds room = Bounds{Vec2(0), Vec2(Window::Size())}.Inset({Vec2(margin), Vec2(margin)});
    const Bounds drawn = OnScreen(node);
    if (!room.Contains(drawn.Min) || !room.Contains(drawn.Max)) {
        return testing::AssertionFailure()
               << node->Path() << " lies at " << Describe(drawn) << ", outside " << Describe(room)
               << ", the window less its margin of " << Margin << " units";
    }
    return testing::AssertionSuccess();
}

float ScreenShapes::GapBetween(const Ref<Node>& above, const Ref<Node>& below) {
    // The result is negative when the nodes overlap in height. A lower edge at 300 above a top
    // edge at 280 leaves 20 pixels, or 30 units at two thirds of a pixel each. Only the upper
    // node's scale is used, so both must share a canvas.
    return (OnScreen(above).Min.y - OnScreen(below).Max.y) / PixelsPerUnit(above);
}

testing::AssertionResult ScreenShapes::InReach(const Rig& rig, std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        const std::vector<Ref<Node>> shown = rig.FindAll(path);
        // Both conditions must hold for the same node: one in reach and another whole in the
        // window do not add up to a pass.
        const auto isWhole = [&](const Ref<Node>& node) { return rig.CanReach(node) && IsInTheWindow(OnScreen(node)); };
        if (shown.empty()) {
            return testing::AssertionFailure() << path << " is not shown";
        }
        // When several nodes match the path, one good one is enough; the failure gives the place
        // of the first.
        if (std::ranges::none_of(shown, isWhole)) {
            const Bounds drawn = OnScreen(shown.front());
            return testing::AssertionFailure()
                   << "a tap does not reach the whole of " << path << ", at " << Describe(drawn);
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult ScreenShapes::StandClear(const Rig& rig, std::string_view path,
                                                  std::initializer_list<std::string_view> others) {
    const std::vector<Ref<Node>> covering = rig.FindAll(path);
    if (covering.empty()) {
        return testing::AssertionFailure() << path << " is not shown";
    }
    for (const std::string_view otherPath : others) {
        const std::vector<Ref<Node>> covered = rig.FindAll(otherPath);
        if (covered.empty()) {
            return testing::AssertionFailure() << otherPath << " is not shown";
        }
        for (const Ref<Node>& one : covering) {
            for (const Ref<Node>& other : covered) {
                const Bounds oneDrawn = OnScreen(one);
                const Bounds otherDrawn = OnScreen(other);
                // Overlap is judged from the bounds alone, whichever of the two is drawn in front.
                if (!oneDrawn.Intersection(otherDrawn).IsEmpty()) {
                    return testing::AssertionFailure() << path << " at " << Describe(oneDrawn) << " covers "
                                                       << otherPath << " at " << Describe(otherDrawn);
                }
            }
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult ScreenShapes::BelowTheTopBar(const Rig& rig, std::string_view path) {
    const std::vector<Ref<Node>> shown = rig.FindAll(path);
    if (shown.empty()) {
        return testing::AssertionFailure() << path << " is not shown";
    }
    // Only the first match is measured, unlike InTheWindow, which measures them all.
    return BelowTheTopBar(shown.front());
}

testing::AssertionResult ScreenShapes::BelowTheTopBar(const Ref<Node>& node) {
    // The bar is taken by its position as the first child, so the menu must be up and that order
    // must hold.
    const Ref<Node> bar = MenuMgr::Ins->TopMgr->GetNode()->Child(0);
    const float barBottom = OnScreen(bar).Min.y;
    const float top = OnScreen(node).Max.y;
    // A top edge at 650 over a bar that begins at 640 reaches 10 pixels into it and fails.
    if (top > barBottom + 0.5F) {
        return testing::AssertionFailure() << node->Path() << " reaches " << top - barBottom << " px into the top bar";
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult ScreenShapes::DialogFits(const Rig& rig, const std::string& dialog) {
    // The first check that fails is the one reported, so a frame outside the window hides what is
    // wrong with the title or the close button.
    if (testing::AssertionResult inside = InTheWindow(rig, dialog + "/Bg"); !inside) {
        return inside;
    }
    const std::vector<Ref<Node>> titles = rig.FindAll(dialog + "/Title");
    if (titles.empty()) {
        return testing::AssertionFailure() << dialog << " shows no title";
    }
    // The title's text stands on its ribbon.
    if (testing::AssertionResult below = BelowTheTopBar(titles.front()->Parent()); !below) {
        return below;
    }
    return InReach(rig, {dialog + "/Close"});
}
