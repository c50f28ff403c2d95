#include "tests/rig/game/DialogPlaces.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "platform/local/SystemPanel.h"
#include "tests/rig/OnScreen.h"
#include "tests/rig/game/CloseCorner.h"
#include "tests/rig/game/WhatStandsBehind.h"
#include "ui/common/BaseDialog.h"
#include "ui/menu/root/MenuMgr.h"

namespace DialogPlaces {

namespace {

using WhatStandsBehind::Describe;

// In the canvas's units, as the menu lays dialogs out.
/// From the top of the dialog behind to the top of the one opened over it: room for the title behind.
constexpr float StackDrop = 112;
/// Between a frame and the screen's edges: 24 pixels at 1280 x 720.
constexpr float Margin = 36;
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

/// A frame that a player sees: a close button on a frame that is not drawn stands on whatever shows through it.
bool IsDrawn(const Ref<Node>& frame) {
    const Ref<Image> image = frame->Get<Image>();
    return image && image->GetSprite() && image->IsRunning();
}

bool HasSprite(const Ref<Node>& node, std::string_view sprite) {
    const Ref<Image> image = node->Get<Image>();
    return image && image->GetSprite() && image->GetSprite()->Name() == sprite;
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

/// The lowest edge of the shown top bar's own picture, in pixels, found below that node.
std::optional<float> BarBottomBelow(const Ref<Node>& node) {
    if (!node->ActiveInScene()) {
        return std::nullopt;
    }
    std::optional<float> bottom;
    if (node->Get<Rect>() && HasSprite(node, "kit/bar")) {
        bottom = OnScreen(node).Min.y;
    }
    for (const Ref<Node>& child : node->Children()) {
        const std::optional<float> below = BarBottomBelow(child);
        if (below && (!bottom || *below < *bottom)) {
            bottom = below;
        }
    }
    return bottom;
}

/// The room in which a lone dialog stands, in pixels: the layer below the top bar as drawn, the whole layer where
/// the bar is hidden.
struct Room {
    Bounds Layer;
    std::optional<float> BarBottom;

    float Top() const { return BarBottom.value_or(Layer.Max.y); }
    float Middle() const { return (Layer.Min.y + Top()) / 2; }
};

Room RoomOf(const Ref<Node>& layer) {
    return {.Layer = OnScreen(layer),
            .BarBottom = MenuMgr::Ins ? BarBottomBelow(MenuMgr::Ins->TopPanel) : std::nullopt};
}

/// Whether a dialog plays its opening or its closing, in which its frame grows and shrinks.
bool IsAnimating(const Ref<Node>& dialog) {
    const Ref<BaseDialog> animated = dialog->Get<BaseDialog>();
    return animated && animated->Animationing;
}

/// Whether a dialog of the layer stands shown, neither opening nor closing, with a frame drawn at its full size.
bool StandsStill(const Ref<Node>& dialog) {
    const Ref<Node> frame = dialog->ActiveInScene() && !dialog->IsDoomed() ? FrameOf(dialog) : nullptr;
    return frame && IsDrawn(frame) && !IsAnimating(dialog) && frame->LocalScale() == Vec3(1);
}

/// The frame of the last dialog of the menu's layer, up to that one, that stands still. One that closes or hides as
/// another opens stands behind nothing.
Ref<Node> LastStill(const Ref<Node>& layer, const Ref<Node>& upTo = nullptr) {
    Ref<Node> last;
    for (const Ref<Node>& other : layer->Children()) {
        if (other == upTo) {
            break;
        }
        if (StandsStill(other)) {
            last = FrameOf(other);
        }
    }
    return last;
}

/// A dialog as it is drawn: its frame, what it stands in and the frame drawn behind it, if any.
struct Standing {
    Ref<Node> Dialog;
    Ref<Node> Frame;
    Ref<Node> Layer;
    Ref<Node> Behind;
};

Standing OfMenuDialog(const Ref<Node>& dialog) {
    return {.Dialog = dialog,
            .Frame = FrameOf(dialog),
            .Layer = dialog->Parent(),
            .Behind = LastStill(dialog->Parent(), dialog)};
}

Standing OfDevicePanel(const Ref<Node>& panel) {
    const bool isOverTheMenu = MenuMgr::Ins && MenuMgr::Ins->DialogPanel->ActiveInScene();
    const Ref<Node> frame = panel->Find(SystemPanel::Frame);
    return {.Dialog = panel,
            .Frame = frame && frame->Get<Rect>() ? frame : nullptr,
            .Layer = panel,
            .Behind = isOverTheMenu ? LastStill(MenuMgr::Ins->DialogPanel) : nullptr};
}

/// The shown dialogs of the menu and the shown pages of the platform, which stand over all of the menu's.
std::vector<Standing> EveryShown() {
    std::vector<Standing> shown;
    if (MenuMgr::Ins && MenuMgr::Ins->DialogPanel->ActiveInScene()) {
        for (const Ref<Node>& dialog : MenuMgr::Ins->DialogPanel->Children()) {
            if (dialog->ActiveInScene() && !dialog->IsDoomed()) {
                shown.push_back(OfMenuDialog(dialog));
            }
        }
    }
    for (const Ref<SystemPanel>& panel : Scenes::FindAll<SystemPanel>()) {
        if (panel->GetNode()->ActiveInScene() && !panel->GetNode()->IsDoomed()) {
            shown.push_back(OfDevicePanel(panel->GetNode()));
        }
    }
    return shown;
}

/// Where the top edge of a dialog's frame belongs, in pixels, by what is drawn as it stands there.
struct Place {
    float Top = 0;
    std::string By;
};

Place PlaceNow(const Standing& standing) {
    if (standing.Behind) {
        return {.Top = OnScreen(standing.Behind).Max.y - StackDrop * PixelsPerUnit(standing.Layer),
                .By = fmt::format("{} units below the top of {}", StackDrop, standing.Behind->Path())};
    }
    const Room room = RoomOf(standing.Layer);
    return {.Top = room.Middle() + OnScreen(standing.Frame).Size().y / 2,
            .By = room.BarBottom ? "centred in the room below the top bar" : "centred in the screen"};
}

/// A dialog from the frame in which it was first seen. Its place is fixed in the first frame after that in which it
/// has finished opening, by its height then and by what stood behind it: nothing moves it later, and a frame that
/// grows keeps its top edge.
struct Watched {
    Ref<Node> Dialog;
    int Frames = 0;
    std::optional<Place> Belongs;
};

std::vector<Watched>& Watching() {
    static std::vector<Watched> watched;
    return watched;
}

Watched* WatchedOf(const Ref<Node>& dialog) {
    for (Watched& watched : Watching()) {
        if (watched.Dialog == dialog) {
            return &watched;
        }
    }
    return nullptr;
}

testing::AssertionResult InsideTheEdges(const Ref<Node>& frame, const Bounds& layer, float scale, float ceiling) {
    const Bounds whole = WithWhatStandsOn(frame);
    const Bounds room{layer.Min + Vec2(Margin * scale) - Rounding,
                      Vec2(layer.Max.x - Margin * scale, ceiling) + Rounding};
    if (!room.Contains(whole.Min) || !room.Contains(whole.Max)) {
        return testing::AssertionFailure() << frame->Path() << " at " << Describe(whole) << " leaves the room "
                                           << Describe(room) << ", inside the screen's edges and below the top bar";
    }
    return testing::AssertionSuccess();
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

testing::AssertionResult StandsInItsPlace(const Standing& standing) {
    const Ref<Node>& frame = standing.Frame;
    // A piece of a screen that has no frame keeps its template's place; a frame that opens or closes moves.
    if (!frame || IsAnimating(standing.Dialog)) {
        return testing::AssertionSuccess();
    }
    const Room room = RoomOf(standing.Layer);
    const Bounds& layer = room.Layer;
    const float scale = PixelsPerUnit(standing.Layer);
    const Bounds drawn = OnScreen(frame);
    if (frame->LocalScale() != Vec3(1)) {
        return testing::AssertionFailure() << frame->Path() << " at " << Describe(drawn) << " is drawn at a scale of "
                                           << frame->LocalScale().y << " though it has opened";
    }
    if (std::abs(drawn.Center().x - layer.Center().x) > Tolerance) {
        return testing::AssertionFailure() << frame->Path() << " at " << Describe(drawn) << " stands "
                                           << drawn.Center().x - layer.Center().x << " px aside of the middle";
    }
    const float ceiling = room.BarBottom.value_or(layer.Max.y - Margin * scale);
    if (testing::AssertionResult inside = InsideTheEdges(frame, layer, scale, ceiling); !inside) {
        return inside;
    }
    const Watched* watched = WatchedOf(standing.Dialog);
    const Place belongs = watched && watched->Belongs ? *watched->Belongs : PlaceNow(standing);
    // Where its place would take it beyond the edges, it stands against the edge instead.
    const Bounds whole = WithWhatStandsOn(frame);
    const bool isAgainstBottom = std::abs(drawn.Min.y - layer.Min.y - Margin * scale) <= Tolerance;
    const bool isAgainstCeiling = std::abs(whole.Max.y - ceiling) <= Tolerance;
    const bool isWhereItBelongs = std::abs(drawn.Max.y - belongs.Top) <= Tolerance;
    if (!isWhereItBelongs && !(isAgainstBottom && drawn.Max.y > belongs.Top) &&
        !(isAgainstCeiling && drawn.Max.y < belongs.Top)) {
        return testing::AssertionFailure() << frame->Path() << "'s top edge stands at " << drawn.Max.y
                                           << " px, and belongs at " << belongs.Top << " px, " << belongs.By;
    }
    return testing::AssertionSuccess();
}

} // namespace

testing::AssertionResult StandsInItsPlace(const Ref<Node>& dialog) {
    if (dialog->Name() == "Notice") {
        return NoticeInItsPlace(dialog);
    }
    return StandsInItsPlace(dialog->Get<SystemPanel>() ? OfDevicePanel(dialog) : OfMenuDialog(dialog));
}

void Follow() {
    std::erase_if(Watching(), [](const Watched& watched) { return !watched.Dialog || watched.Dialog->IsDoomed(); });
    for (const Standing& standing : EveryShown()) {
        if (!standing.Frame) {
            continue;
        }
        Watched* watched = WatchedOf(standing.Dialog);
        if (!watched) {
            watched = &Watching().emplace_back(Watched{.Dialog = standing.Dialog});
        }
        if (!watched->Belongs && watched->Frames > 0 && !IsAnimating(standing.Dialog)) {
            watched->Belongs = PlaceNow(standing);
        }
        ++watched->Frames;
    }
}

void CheckEveryShown() {
    for (const Standing& standing : EveryShown()) {
        EXPECT_TRUE(standing.Dialog->Name() == "Notice" ? NoticeInItsPlace(standing.Dialog)
                                                        : StandsInItsPlace(standing));
        EXPECT_TRUE(CloseCorner::OnTheFramesArtOnly(standing.Dialog));
    }
}

} // namespace DialogPlaces
