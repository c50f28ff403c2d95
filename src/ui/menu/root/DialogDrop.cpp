#include "ui/menu/root/DialogDrop.h"

#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"

#include <algorithm>

REGISTER(DialogDrop);

namespace {

/// The top edge of a frame in its layer, which centres it.
float TopOf(const Rect& frame) {
    return frame.AnchoredPosition().y + frame.Size().y / 2;
}

/// How far what stands on a frame's top edge, its title ribbon and its close button, rises above that edge.
float RiseAbove(const Rect& frame) {
    const float edge = frame.LocalBounds().Max.y;
    float top = edge;
    for (const Ref<Node>& child : frame.GetNode()->Children()) {
        const Ref<Rect> rect = child->Active() ? child->Get<Rect>() : nullptr;
        if (rect) {
            top = std::max(top, rect->BoundsIn(frame).Max.y);
        }
    }
    return top - edge;
}

} // namespace

void DialogDrop::Lower(const Ref<Rect>& frame, const Ref<Rect>& layer, float topBar, const Ref<Rect>& behind) {
    Frame = frame;
    Layer = layer;
    Behind = behind;
    TopBar = topBar;
    SetEnabled(true);
}

float DialogDrop::BelowTopBar() const {
    // The middle of the room below the row of the bar's buttons.
    constexpr float HalfButtonRow = 52;
    if (TopBar <= 0) {
        return 0;
    }
    const float barBottom = Layer->Size().y / 2 - TopBar;
    const float clear = TopOf(*Frame) + RiseAbove(*Frame) - barBottom;
    return std::max(HalfButtonRow, clear);
}

void DialogDrop::OnAfterFrame() {
    constexpr float Margin = 8;
    // Room for the title ribbon of the dialog behind.
    constexpr float StackDrop = 104;
    SetEnabled(false);
    if (!Frame || !Layer) {
        return;
    }
    Frame->Settle();
    float drop = BelowTopBar();
    if (Behind) {
        drop = std::max(drop, TopOf(*Frame) - (TopOf(*Behind) - StackDrop));
    }
    const float room = (Layer->Size().y - Frame->Size().y) / 2 - Margin;
    Frame->SetAnchoredY(Frame->AnchoredPosition().y - std::clamp(room, 0.0F, drop));
    HideCloseBehind();
}

void DialogDrop::HideCloseBehind() {
    const Ref<Node> close = Behind ? Behind->GetNode()->Find("Close") : nullptr;
    if (close && close->Active() && !HiddenClose) {
        close->SetActive(false);
        HiddenClose = close;
    }
}

void DialogDrop::OnDestroy() {
    if (HiddenClose && !HiddenClose->IsDoomed()) {
        HiddenClose->SetActive(true);
    }
}
