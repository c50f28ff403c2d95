#include "ui/menu/root/DialogDrop.h"

#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/Button.h"

#include <algorithm>
#include <ranges>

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

/// Where a child of the frame stands in the layer once the frame has opened: the frame's opening scale is left out.
Bounds SettledIn(const Rect& frame, const Rect& layer, const Rect& child) {
    const Vec2 offset = layer.LocalBounds().Center() + frame.AnchoredPosition() - frame.LocalBounds().Center();
    const Bounds local = child.BoundsIn(frame);
    return {local.Min + offset, local.Max + offset};
}

/// The shown buttons of a panel, in the layer, from the top down: a drop past one can only bring the close button onto
/// one further down.
std::vector<Bounds> ShownButtons(const Node& panel, const Rect& layer) {
    std::vector<Bounds> shown;
    for (const Ref<Button>& button : panel.GetAllBelow<Button>()) {
        const Ref<Rect> rect = button->GetNode()->ActiveInScene() ? button->GetNode()->Get<Rect>() : nullptr;
        if (rect) {
            shown.push_back(rect->BoundsIn(layer));
        }
    }
    std::ranges::sort(shown, std::ranges::greater{}, [](const Bounds& bounds) { return bounds.Max.y; });
    return shown;
}

} // namespace

void DialogDrop::Lower(const Ref<Rect>& frame, const Ref<Rect>& layer, float topBar, const Ref<Rect>& behind,
                       const Ref<Node>& panel) {
    Frame = frame;
    Layer = layer;
    Behind = behind;
    TopBar = topBar;
    Panel = panel;
    IsLowered = false;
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
    if (!Frame || !Layer) {
        SetEnabled(false);
        return;
    }
    Frame->Settle();
    if (IsLowered) {
        ClearPanelButtons();
        return;
    }
    IsLowered = true;
    SetEnabled(Panel != nullptr);
    CoveredDrop = Behind ? Behind->GetNode()->GetAbove<DialogDrop>() : nullptr;
    if (CoveredDrop) {
        CoveredDrop->Cover();
    }
    float drop = BelowTopBar();
    if (Behind) {
        drop = std::max(drop, TopOf(*Frame) - (TopOf(*Behind) - StackDrop));
    }
    const float room = (Layer->Size().y - Frame->Size().y) / 2 - Margin;
    Frame->SetAnchoredY(Frame->AnchoredPosition().y - std::clamp(room, 0.0F, drop));
    ClearPanelButtons();
    HideCloseBehind();
}

void DialogDrop::ClearPanelButtons() {
    constexpr float Margin = 8;
    // Between the close button and the button that it clears, so that a finger's edge finds the right one.
    constexpr float Gap = 16;
    const Ref<Node> closeNode = Frame->GetNode()->Find("Close");
    const Ref<Rect> close = closeNode && closeNode->Active() ? closeNode->Get<Rect>() : nullptr;
    if (!close || !Panel || !Panel->ActiveInScene() || IsCovered) {
        return;
    }
    const Vec2 room = (Layer->Size() - Frame->Size()) / 2.0F - Margin;
    float roomBelow = room.y + Frame->AnchoredPosition().y;
    float roomLeft = room.x + Frame->AnchoredPosition().x;
    for (const Bounds& button : ShownButtons(*Panel, *Layer)) {
        const Bounds at = SettledIn(*Frame, *Layer, *close);
        if (at.Intersection(button).IsEmpty()) {
            continue;
        }
        const float down = at.Max.y - button.Min.y + Gap;
        const float aside = at.Max.x - button.Min.x + Gap;
        if (down <= roomBelow) {
            MoveBy({0, -down});
            roomBelow -= down;
        } else if (aside <= roomLeft) {
            MoveBy({-aside, 0});
            roomLeft -= aside;
        }
    }
}

void DialogDrop::MoveBy(Vec2 offset) {
    Frame->SetAnchoredPosition(Frame->AnchoredPosition() + offset);
    Cleared += offset;
}

void DialogDrop::Cover() {
    IsCovered = true;
    if (Frame) {
        Frame->SetAnchoredPosition(Frame->AnchoredPosition() - Cleared);
    }
    Cleared = Vec2(0);
}

void DialogDrop::Uncover() {
    IsCovered = false;
    SetEnabled(IsLowered && Panel != nullptr);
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
    if (CoveredDrop && !CoveredDrop->GetNode()->IsDoomed()) {
        CoveredDrop->Uncover();
    }
}
