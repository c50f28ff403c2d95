#include "tests/rig/game/DialogPlaces.h"

#include "tests/rig/OnScreen.h"
#include "tests/rig/game/CloseCorner.h"
#include "tests/rig/game/WhatStandsBehind.h"
#include "ui/menu/root/DialogDrop.h"
#include "ui/menu/root/MenuMgr.h"

namespace DialogPlaces {

namespace {

using WhatStandsBehind::Describe;

// In the canvas's units, as the menu lays dialogs out.
/// The top bar with its gilt lower edge.
constexpr float TopBar = 112;
/// Half a pixel either way is rounding.
constexpr float Rounding = 0.5F;
/// Of a frame's place: a move smaller than this is a pixel's rounding, larger one a player sees.
constexpr float Tolerance = 1.5F;

Bounds Union(const Bounds& one, const Bounds& other) {
    return {glm::min(one.Min, other.Min), glm::max(one.Max, other.Max)};
}

Ref<Node> FrameOf(const Ref<Node>& dialog) {
    const Ref<Node> frame = dialog->Find("Bg");
    return frame && frame->Get<Rect>() ? frame : nullptr;
}

/// Pixels of the screen to a unit of the canvas on which the dialogs are laid out.
float PixelsPerUnit(const Ref<Node>& layer) {
    return OnScreen(layer).Size().y / layer->Get<Rect>()->Size().y;
}

/// The frame as drawn, with what stands on its edges, such as its title ribbon.
Bounds WithWhatStandsOn(const Ref<Node>& frame) {
    Bounds whole = OnScreen(frame);
    for (const Ref<Node>& child : frame->Children()) {
        if (child->ActiveInScene() && child->Get<Rect>()) {
            whole = Union(whole, OnScreen(child));
        }
    }
    return whole;
}

/// The frame of the last shown dialog before that one in the layer.
Ref<Node> FrameBefore(const Ref<Node>& dialog) {
    Ref<Node> before;
    for (const Ref<Node>& other : dialog->Parent()->Children()) {
        if (other == dialog) {
            break;
        }
        const Ref<Node> frame = other->ActiveInScene() && !other->IsDoomed() ? FrameOf(other) : nullptr;
        before = frame ? frame : before;
    }
    return before;
}

/// Where the top edge of the frame belongs, in pixels; nothing where the dialog that it was opened over has gone, and
/// with it what it stood below.
std::optional<float> TopThatBelongs(const Ref<Node>& dialog, const Ref<Node>& frame, float scale) {
    const Ref<DialogDrop> drop = dialog->Get<DialogDrop>();
    const Ref<Node> behind =
        drop ? (drop->FrameBehind() ? drop->FrameBehind()->GetNode() : nullptr) : FrameBefore(dialog);
    if (behind && !behind->IsDoomed()) {
        return OnScreen(behind).Max.y - DialogDrop::StackDrop * scale;
    }
    if (drop && drop->IsOverAnother()) {
        return std::nullopt;
    }
    const bool isBarShown = MenuMgr::Ins->TopPanel->ActiveInScene();
    const float middle = OnScreen(dialog->Parent()).Center().y - (isBarShown ? DialogDrop::BelowTheBar * scale : 0);
    // A frame that has grown since it opened keeps its top edge where it was.
    const std::optional<float> opened = drop ? drop->HeightWhenPlaced() : std::nullopt;
    return middle + (opened ? *opened * scale : OnScreen(frame).Size().y) / 2;
}

testing::AssertionResult InsideTheEdges(const Ref<Node>& frame, const Bounds& layer, float scale, float ceiling) {
    const Bounds whole = WithWhatStandsOn(frame);
    const Bounds room{layer.Min + Vec2(DialogDrop::Margin * scale) - Rounding,
                      Vec2(layer.Max.x - DialogDrop::Margin * scale, ceiling) + Rounding};
    if (!room.Contains(whole.Min) || !room.Contains(whole.Max)) {
        return testing::AssertionFailure() << frame->Path() << " at " << Describe(whole) << " leaves the room "
                                           << Describe(room) << ", inside the screen's edges and below the top bar";
    }
    return testing::AssertionSuccess();
}

bool IsSettled(const Ref<Node>& frame) {
    return frame->LocalScale() == Vec3(1);
}

/// The banner slides down from the layer's middle by its own height and back.
testing::AssertionResult NoticeInItsPlace(const Ref<Node>& notice) {
    const Ref<Rect> rect = notice->Get<Rect>();
    const Vec2 at = rect->AnchoredPosition();
    if (std::abs(at.x) > Tolerance || at.y > Tolerance || at.y < -rect->Size().y - Tolerance) {
        return testing::AssertionFailure() << "the notice stands at " << at.x << ", " << at.y;
    }
    return testing::AssertionSuccess();
}

} // namespace

testing::AssertionResult StandsInItsPlace(const Ref<Node>& dialog) {
    if (dialog->Name() == "Notice") {
        return NoticeInItsPlace(dialog);
    }
    const Ref<Node> frame = FrameOf(dialog);
    // The week-rank reward keeps its template's place, as does a piece of a screen that has no frame.
    if (!frame || !IsSettled(frame)) {
        return testing::AssertionSuccess();
    }
    const Ref<Node> layerNode = dialog->Parent();
    const Bounds layer = OnScreen(layerNode);
    const float scale = PixelsPerUnit(layerNode);
    const bool isBarShown = MenuMgr::Ins->TopPanel->ActiveInScene();
    const float ceiling = layer.Max.y - (isBarShown ? TopBar : DialogDrop::Margin) * scale;
    const Bounds drawn = OnScreen(frame);
    if (std::abs(drawn.Center().x - layer.Center().x) > Tolerance) {
        return testing::AssertionFailure() << frame->Path() << " at " << Describe(drawn) << " stands "
                                           << drawn.Center().x - layer.Center().x << " px aside of the middle";
    }
    if (testing::AssertionResult inside = InsideTheEdges(frame, layer, scale, ceiling); !inside) {
        return inside;
    }
    const std::optional<float> top = TopThatBelongs(dialog, frame, scale);
    if (!top) {
        return testing::AssertionSuccess();
    }
    // Where its place would take it beyond the edges, it stands against the edge instead.
    const Bounds whole = WithWhatStandsOn(frame);
    const bool isAgainstBottom = std::abs(drawn.Min.y - layer.Min.y - DialogDrop::Margin * scale) <= Tolerance;
    const bool isAgainstCeiling = std::abs(whole.Max.y - ceiling) <= Tolerance;
    const bool isWhereItBelongs = std::abs(drawn.Max.y - *top) <= Tolerance;
    if (!isWhereItBelongs && !(isAgainstBottom && drawn.Max.y > *top) && !(isAgainstCeiling && drawn.Max.y < *top)) {
        return testing::AssertionFailure()
               << frame->Path() << "'s top edge stands at " << drawn.Max.y << " px, and belongs at " << *top << " px";
    }
    return testing::AssertionSuccess();
}

void CheckEveryShown() {
    if (!MenuMgr::Ins || !MenuMgr::Ins->DialogPanel->ActiveInScene()) {
        return;
    }
    for (const Ref<Node>& dialog : MenuMgr::Ins->DialogPanel->Children()) {
        if (!dialog->ActiveInScene() || dialog->IsDoomed()) {
            continue;
        }
        EXPECT_TRUE(StandsInItsPlace(dialog));
        EXPECT_TRUE(CloseCorner::OnTheFramesArtOnly(dialog));
    }
}

} // namespace DialogPlaces
