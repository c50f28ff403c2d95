#include "ui/menu/root/DialogDrop.h"

#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/Button.h"
#include "platform/local/SystemPanel.h"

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

/// The shown close button of a frame, by either of the names that dialogs give it.
Ref<Rect> CloseOf(const Rect& frame) {
    for (const std::string_view name : {"Close", "CloseBtn"}) {
        const Ref<Node> close = frame.GetNode()->Find(name);
        if (close && close->Active()) {
            return close->Get<Rect>();
        }
    }
    return nullptr;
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
    IsPlaced = false;
    Cleared = Vec2(0);
    SetEnabled(true);
}

float DialogDrop::IntoTopBar() const {
    if (TopBar <= 0) {
        return 0;
    }
    const float barBottom = Layer->Size().y / 2 - TopBar;
    return std::max(0.0F, TopOf(*Frame) + RiseAbove(*Frame) - barBottom);
}

float DialogDrop::RoomBelow() const {
    return (Layer->Size().y - Frame->Size().y) / 2 - Margin + Frame->AnchoredPosition().y;
}

void DialogDrop::OnAfterFrame() {
    if (!Frame || !Layer) {
        SetEnabled(false);
        return;
    }
    Frame->Settle();
    if (!IsPlaced) {
        Place();
        return;
    }
    KeepTopWhereItWas();
    FollowThePage();
    ClearPanelButtons();
}

void DialogDrop::Place() {
    // The middle of the room below the row of the bar's buttons.
    constexpr float HalfButtonRow = 52;
    // Room for the title ribbon of the dialog behind.
    constexpr float StackDrop = 104;
    IsPlaced = true;
    CoveredDrop = Behind ? Behind->GetNode()->GetAbove<DialogDrop>() : nullptr;
    if (CoveredDrop) {
        CoveredDrop->Cover();
    }
    const float intoBar = IntoTopBar();
    float drop = TopBar > 0 ? std::max(HalfButtonRow, intoBar) : 0;
    if (Behind) {
        drop = std::max(drop, TopOf(*Frame) - (TopOf(*Behind) - StackDrop));
    }
    const float lowered = std::min(std::max(RoomBelow(), 0.0F), std::max(drop, 0.0F));
    Frame->SetAnchoredY(Frame->AnchoredPosition().y - lowered);
    Slack = Behind ? 0 : std::max(0.0F, lowered - intoBar);
    PlacedHeight = Frame->Size().y;
    ClearPanelButtons();
    HideCloseBehind();
}

void DialogDrop::KeepTopWhereItWas() {
    const float height = Frame->Size().y;
    if (height == PlacedHeight) {
        return;
    }
    // A frame stands on its middle, so its top edge moves by half of what its height does.
    const float rise = (height - PlacedHeight) / 2;
    PlacedHeight = height;
    Frame->SetAnchoredY(Frame->AnchoredPosition().y - std::min(rise, std::max(RoomBelow(), 0.0F)));
}

void DialogDrop::ClearPanelButtons() {
    // Between the close button and the button that it clears, so that a finger's edge finds the right one.
    constexpr float Gap = 16;
    const Ref<Rect> close = CloseOf(*Frame);
    if (!close || !Panel || !Panel->ActiveInScene() || Covers > 0) {
        return;
    }
    float roomBelow = RoomBelow();
    float roomLeft = (Layer->Size().x - Frame->Size().x) / 2 - Margin + Frame->AnchoredPosition().x;
    const std::vector<Bounds> buttons = ShownButtons(*Panel, *Layer);
    // A move past one button may land on its neighbour in the row, which the next round clears; each round moves the
    // frame down or left only, so a few of them settle it or use up the room.
    constexpr int Rounds = 4;
    for (int round = 0; round < Rounds; ++round) {
        bool hasMoved = false;
        for (const Bounds& button : buttons) {
            const Bounds at = SettledIn(*Frame, *Layer, *close);
            if (at.Intersection(button).IsEmpty()) {
                continue;
            }
            const float down = at.Max.y - button.Min.y + Gap;
            const float aside = at.Max.x - button.Min.x + Gap;
            if (down <= roomBelow) {
                MoveBy({0, -down});
                roomBelow -= down;
                hasMoved = true;
            } else if (aside <= roomLeft) {
                MoveBy({-aside, 0});
                roomLeft -= aside;
                hasMoved = true;
            }
        }
        if (!hasMoved) {
            return;
        }
    }
}

void DialogDrop::MoveBy(Vec2 offset) {
    Frame->SetAnchoredPosition(Frame->AnchoredPosition() + offset);
    Cleared += offset;
}

void DialogDrop::Cover() {
    if (Frame && Covers == 0) {
        Frame->SetAnchoredPosition(Frame->AnchoredPosition() - Cleared + Vec2(0, Slack));
    }
    ++Covers;
}

void DialogDrop::Uncover() {
    // At once back where it stood, so that a tap that follows lands where it aims.
    if (Frame && Covers == 1) {
        Frame->SetAnchoredPosition(Frame->AnchoredPosition() + Cleared - Vec2(0, Slack));
    }
    Covers = std::max(0, Covers - 1);
}

void DialogDrop::FollowThePage() {
    const bool isUnderPage = SystemPanel::IsAnyOpen();
    if (isUnderPage == IsUnderPage) {
        return;
    }
    IsUnderPage = isUnderPage;
    // Its close button hides as under a dialog in front: standing up, it might lie on a button of the panel.
    if (isUnderPage) {
        const Ref<Rect> close = CloseOf(*Frame);
        HiddenOwnClose = close ? close->GetNode() : nullptr;
        if (HiddenOwnClose) {
            HiddenOwnClose->SetActive(false);
        }
        Cover();
    } else {
        if (HiddenOwnClose) {
            HiddenOwnClose->SetActive(true);
        }
        HiddenOwnClose = nullptr;
        Uncover();
    }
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
