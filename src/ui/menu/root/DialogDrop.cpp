#include "ui/menu/root/DialogDrop.h"

#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/Button.h"
#include "platform/local/SystemPanel.h"

#include <algorithm>
#include <cmath>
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

/// The shown close button of a frame, by either of the names that dialogs give it. It stands on the frame itself: a
/// button of that name inside the dialog, such as a notice's answer, closes it from where it is laid out.
Ref<Rect> CloseOf(const Rect& frame) {
    for (const Ref<Node>& child : frame.GetNode()->Children()) {
        const bool isClose = child->Name() == "Close" || child->Name() == "CloseBtn";
        if (isClose && child->Active()) {
            return child->Get<Rect>();
        }
    }
    return nullptr;
}

/// Where a child of the frame stands in the layer once the frame, at that anchored position, has opened: the frame's
/// opening scale is left out.
Bounds SettledIn(const Rect& frame, Vec2 framePosition, const Rect& layer, const Rect& child) {
    const Vec2 offset = layer.LocalBounds().Center() + framePosition - frame.LocalBounds().Center();
    const Bounds local = child.BoundsIn(frame);
    return {local.Min + offset, local.Max + offset};
}

/// Where a button lies in the layer, with what hangs over its edges, such as a widget's countdown half below it.
Bounds WithWhatHangsOn(const Rect& button, const Rect& layer) {
    Bounds reach = button.BoundsIn(layer);
    for (const Ref<Node>& child : button.GetNode()->Children()) {
        const Ref<Rect> rect = child->ActiveInScene() ? child->Get<Rect>() : nullptr;
        if (rect) {
            const Bounds part = rect->BoundsIn(layer);
            reach = {glm::min(reach.Min, part.Min), glm::max(reach.Max, part.Max)};
        }
    }
    return reach;
}

/// The shown buttons of a panel, in the layer, from the top down: a drop past one can only bring the close button onto
/// one further down.
std::vector<DialogDrop::PanelButton> ShownButtons(const Node& panel, const Rect& layer) {
    std::vector<DialogDrop::PanelButton> shown;
    for (const Ref<Button>& button : panel.GetAllBelow<Button>()) {
        const Ref<Rect> rect = button->GetNode()->ActiveInScene() ? button->GetNode()->Get<Rect>() : nullptr;
        if (rect) {
            shown.push_back({.Own = rect->BoundsIn(layer), .Reach = WithWhatHangsOn(*rect, layer)});
        }
    }
    std::ranges::sort(shown, std::ranges::greater{},
                      [](const DialogDrop::PanelButton& button) { return button.Own.Max.y; });
    return shown;
}

/// Takes a move of that length from the room left along one axis, where the room allows it.
bool Spend(float by, float& room, float& coordinate) {
    if (by > room) {
        return false;
    }
    coordinate -= by;
    room -= by;
    return true;
}

/// Where a frame stands while it moves off the panel's buttons, and how far it may still go down and left.
struct Moving {
    Vec2 At{0};
    float Below = 0;
    float Left = 0;

    bool Down(float by) { return Spend(by, Below, At.y); }
    bool Aside(float by) { return Spend(by, Left, At.x); }
};

/// Moves the frame once, where its close button stands there on that button or touches what hangs below it: off the
/// button down, or aside where there is no room below; off what hangs below it only down, since a move aside, by a
/// whole button, would bring it onto the next one in the row. Whether it moved.
bool MoveOff(const Bounds& closeAt, const DialogDrop::PanelButton& button, Moving& frame) {
    // Between the close button and the button that it clears, so that a finger's edge finds the right one.
    constexpr float Gap = 16;
    // Nearer than this to what hangs below a button, the close button seems to touch it.
    constexpr float Clearance = Gap / 2;
    if (!closeAt.Intersection(button.Own).IsEmpty()) {
        return frame.Down(closeAt.Max.y - button.Own.Min.y + Gap) ||
               frame.Aside(closeAt.Max.x - button.Own.Min.x + Gap);
    }
    const bool isBelow = closeAt.Max.y <= button.Own.Min.y;
    const Bounds around = closeAt.Outset({Vec2(Clearance), Vec2(Clearance)});
    if (isBelow && !around.Intersection(button.Reach).IsEmpty()) {
        return frame.Down(closeAt.Max.y - button.Reach.Min.y + Gap);
    }
    return false;
}

} // namespace

void DialogDrop::Lower(const Ref<Rect>& frame, const Ref<Rect>& layer, float topBar, const Ref<Rect>& behind,
                       const Ref<Node>& panel) {
    Frame = frame;
    Layer = layer;
    Behind = behind;
    TopBar = topBar;
    Panel = panel;
    Seen.reset();
    SetEnabled(true);
}

void DialogDrop::OnAfterFrame() {
    if (!Frame || !Layer) {
        SetEnabled(false);
        return;
    }
    Frame->Settle();
    if (!Seen) {
        PlaceOnOpening();
    }
    FollowThePage(SystemPanel::IsAnyOpen());
    Surroundings now = LookAround();
    if (Seen && now == *Seen) {
        return;
    }
    if (Seen && now.Size != Seen->Size) {
        KeepTopWhereItWas(Seen->Size.y);
    }
    StandIn(std::move(now));
}

DialogDrop::Surroundings DialogDrop::LookAround() const {
    Surroundings surroundings{
        .Size = Frame->Size(),
        .IsCovered = Covers > 0,
        .IsUnderPage = SystemPanel::IsAnyOpen(),
        .HasClose = CloseOf(*Frame) != nullptr,
    };
    if (Panel && Panel->ActiveInScene()) {
        surroundings.Buttons = ShownButtons(*Panel, *Layer);
    }
    return surroundings;
}

void DialogDrop::PlaceOnOpening() {
    // The middle of the room below the row of the bar's buttons.
    constexpr float HalfButtonRow = 52;
    // Room for the title ribbon of the dialog behind.
    constexpr float StackDrop = 104;
    CoveredDrop = Behind ? Behind->GetNode()->GetAbove<DialogDrop>() : nullptr;
    if (CoveredDrop) {
        CoveredDrop->Cover();
    }
    const Vec2 home = Frame->AnchoredPosition();
    const float intoBar = IntoTopBar();
    float drop = TopBar > 0 ? std::max(HalfButtonRow, intoBar) : 0;
    if (Behind) {
        drop = std::max(drop, TopOf(*Frame) - (TopOf(*Behind) - StackDrop));
    }
    const float lowered = std::min(std::max(RoomBelow(home), 0.0F), std::max(drop, 0.0F));
    Base = home - Vec2(0, lowered);
    Slack = Behind ? 0 : std::max(0.0F, lowered - intoBar);
    HideCloseBehind();
}

void DialogDrop::StandIn(Surroundings surroundings) {
    // Less than this is the rounding of a panel that has laid itself out again, which no finger would notice, but which
    // would move the frame under one.
    constexpr float Hair = 1;
    const bool standsUp = surroundings.IsCovered || surroundings.IsUnderPage;
    const Vec2 place = standsUp ? Base + Vec2(0, Slack) : ClearOf(surroundings.Buttons, Base);
    const Vec2 offset = place - Frame->AnchoredPosition();
    if (std::abs(offset.x) >= Hair || std::abs(offset.y) >= Hair) {
        Frame->SetAnchoredPosition(place);
    }
    Seen = std::move(surroundings);
}

void DialogDrop::KeepTopWhereItWas(float oldHeight) {
    // A frame stands on its middle, so its top edge moves by half of what its height does.
    const float rise = (Frame->Size().y - oldHeight) / 2;
    const float lowered = std::min(rise, std::max(RoomBelow(Base), 0.0F));
    Base.y -= lowered;
    // Where the room below ran out, the top edge has risen, and the title has that much less room to stand up.
    Slack = std::max(0.0F, Slack - (rise - lowered));
}

float DialogDrop::IntoTopBar() const {
    if (TopBar <= 0) {
        return 0;
    }
    const float barBottom = Layer->Size().y / 2 - TopBar;
    return std::max(0.0F, TopOf(*Frame) + RiseAbove(*Frame) - barBottom);
}

float DialogDrop::RoomBelow(Vec2 at) const {
    return (Layer->Size().y - Frame->Size().y) / 2 - Margin + at.y;
}

float DialogDrop::RoomLeft(Vec2 at) const {
    return (Layer->Size().x - Frame->Size().x) / 2 - Margin + at.x;
}

Vec2 DialogDrop::ClearOf(const std::vector<PanelButton>& buttons, Vec2 from) const {
    const Ref<Rect> close = CloseOf(*Frame);
    if (!close) {
        return from;
    }
    Moving frame{.At = from, .Below = RoomBelow(from), .Left = RoomLeft(from)};
    // A move past one button may land on its neighbour in the row, which the next round clears; each round moves the
    // frame down or left only, so a few of them settle it or use up the room.
    constexpr int Rounds = 4;
    for (int round = 0; round < Rounds; ++round) {
        bool hasMoved = false;
        for (const PanelButton& button : buttons) {
            const Bounds closeAt = SettledIn(*Frame, frame.At, *Layer, *close);
            hasMoved = MoveOff(closeAt, button, frame) || hasMoved;
        }
        if (!hasMoved) {
            break;
        }
    }
    return frame.At;
}

void DialogDrop::Cover() {
    ++Covers;
    if (Seen && Frame && Layer) {
        StandIn(LookAround());
    }
}

void DialogDrop::Uncover() {
    Covers = std::max(0, Covers - 1);
    if (Seen && Frame && Layer) {
        StandIn(LookAround());
    }
}

void DialogDrop::FollowThePage(bool isUnderPage) {
    const bool wasUnderPage = Seen && Seen->IsUnderPage;
    if (isUnderPage == wasUnderPage) {
        return;
    }
    // Standing up, its close button might lie on a button of the panel.
    if (isUnderPage) {
        const Ref<Rect> close = CloseOf(*Frame);
        HiddenOwnClose = close ? close->GetNode() : nullptr;
        if (HiddenOwnClose) {
            HiddenOwnClose->SetActive(false);
        }
        return;
    }
    if (HiddenOwnClose) {
        HiddenOwnClose->SetActive(true);
    }
    HiddenOwnClose = nullptr;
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
