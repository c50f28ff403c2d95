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

/// The bounds grown outwards to a coarse grid. A countdown's text grows and shrinks as it ticks; a step this coarse
/// keeps that from moving the dialog.
Bounds OnTheGrid(const Bounds& bounds) {
    constexpr float Step = 8;
    const Vec2 low = glm::floor(bounds.Min / Step) * Step;
    const Vec2 high = glm::ceil(bounds.Max / Step) * Step;
    return {low, high};
}

/// Where a button lies in the layer, with what hangs over its edges, such as a widget's countdown half below it, the
/// name under a round button or the picture above a chest's mark.
Bounds WithWhatHangsOn(const Rect& button, const Rect& layer, const Bounds& own) {
    Bounds reach = own;
    for (const Ref<Node>& child : button.GetNode()->Children()) {
        const Ref<Rect> rect = child->ActiveInScene() ? child->Get<Rect>() : nullptr;
        const Bounds part = rect ? rect->ShownBoundsIn(layer) : Bounds{};
        if (!part.IsEmpty()) {
            reach = {glm::min(reach.Min, part.Min), glm::max(reach.Max, part.Max)};
        }
    }
    const Bounds coarse = OnTheGrid(reach);
    return {glm::min(own.Min, coarse.Min), glm::max(own.Max, coarse.Max)};
}

/// The shown buttons below that node, in the layer: those that a list has scrolled away do not count.
void AddShownButtons(const Node& node, const Rect& layer, std::vector<DialogDrop::PanelButton>& shown) {
    for (const Ref<Button>& button : node.GetAllBelow<Button>()) {
        const Ref<Rect> rect = button->GetNode()->ActiveInScene() ? button->GetNode()->Get<Rect>() : nullptr;
        const Bounds own = rect ? rect->ShownBoundsIn(layer) : Bounds{};
        if (rect && !own.IsEmpty()) {
            shown.push_back({.Own = own, .Reach = WithWhatHangsOn(*rect, layer, own)});
        }
    }
}

/// Between the close button and a button that it clears, so that a finger's edge finds the right one.
constexpr float Gap = 16;
/// Nearer than this to a button or to what hangs on it, the close button seems to touch it.
constexpr float Clearance = Gap / 2;

/// Whether a close button there touches none of those buttons nor what hangs on them; or, where the room allows no
/// such place, at least lies on none of the buttons themselves.
bool IsClear(const Bounds& closeAt, const std::vector<DialogDrop::PanelButton>& buttons, bool mayTouch) {
    const Bounds around = mayTouch ? closeAt : closeAt.Outset({Vec2(Clearance), Vec2(Clearance)});
    return std::ranges::none_of(buttons, [&](const DialogDrop::PanelButton& button) {
        return !around.Intersection(mayTouch ? button.Own : button.Reach).IsEmpty();
    });
}

/// The moves along one axis that bring a close button from [low, high] to a gap beside one of the buttons, within the
/// room from -below to above, with no move first.
std::vector<float> MovesAlong(int axis, float low, float high, const std::vector<DialogDrop::PanelButton>& buttons,
                              float below, float above) {
    // Beyond the clearance, so that rounding cannot bring it back to touching.
    constexpr float Nearest = Clearance + 1;
    std::vector<float> moves{0};
    const auto addBeside = [&](const Bounds& edges, float gap) {
        for (const float move : {edges.Min[axis] - gap - high, edges.Max[axis] + gap - low}) {
            if (move >= -below && move <= above) {
                moves.push_back(move);
            }
        }
    };
    for (const DialogDrop::PanelButton& button : buttons) {
        for (const float gap : {Nearest, Gap}) {
            addBeside(button.Own, gap);
            addBeside(button.Reach, gap);
        }
    }
    std::ranges::sort(moves);
    const auto [last, end] = std::ranges::unique(moves);
    moves.erase(last, end);
    return moves;
}

Bounds Moved(const Bounds& bounds, Vec2 move) {
    return {bounds.Min + move, bounds.Max + move};
}

/// The first of those moves, cheapest first, that brings the close button clear of the buttons.
std::optional<Vec2> FirstClear(const std::vector<Vec2>& moves, const Bounds& closeAt,
                               const std::vector<DialogDrop::PanelButton>& buttons, bool mayTouch) {
    for (const Vec2& move : moves) {
        if (IsClear(Moved(closeAt, move), buttons, mayTouch)) {
            return move;
        }
    }
    return std::nullopt;
}

/// The least of those shifts to the left, which run from the furthest to none, that brings the close button clear.
std::optional<float> LeastShiftClear(const std::vector<float>& shifts, const Bounds& closeAt,
                                     const std::vector<DialogDrop::PanelButton>& buttons) {
    for (const float shift : shifts | std::views::reverse) {
        if (IsClear(Moved(closeAt, Vec2(shift, 0)), buttons, false)) {
            return shift;
        }
    }
    return std::nullopt;
}

/// What a move costs a player who looks for the dialog where it would stand: downwards least, since a dialog below the
/// top bar is where he looks first, aside most.
float CostOf(Vec2 move) {
    constexpr float Up = 1.5F;
    constexpr float Aside = 3;
    return (move.y < 0 ? -move.y : Up * move.y) + Aside * std::abs(move.x);
}

} // namespace

void DialogDrop::Lower(const Ref<Rect>& frame, const Ref<Rect>& layer, float topBar, const Ref<Rect>& behind,
                       std::vector<Ref<Node>> standsBehind) {
    Frame = frame;
    Layer = layer;
    Behind = behind;
    TopBar = topBar;
    StandsBehind = std::move(standsBehind);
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
        .IsOverAnother = IsOverAnother(),
    };
    for (const Ref<Node>& node : StandsBehind) {
        if (node && node->ActiveInScene() && !node->IsDoomed()) {
            AddShownButtons(*node, *Layer, surroundings.Buttons);
        }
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
    const Place place = standsUp ? Place{.At = Base + Vec2(0, Slack)} : ClearOf(surroundings.Buttons, Base);
    const Vec2 offset = place.At - Frame->AnchoredPosition();
    if (std::abs(offset.x) >= Hair || std::abs(offset.y) >= Hair) {
        Frame->SetAnchoredPosition(place.At);
    }
    SlideClose(place.Slide);
    Seen = std::move(surroundings);
}

void DialogDrop::SlideClose(float slide) {
    const Ref<Rect> close = CloseOf(*Frame);
    if (!close || slide == Slid) {
        return;
    }
    close->SetAnchoredX(close->AnchoredPosition().x + slide - Slid);
    Slid = slide;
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

DialogDrop::Place DialogDrop::ClearOf(const std::vector<PanelButton>& buttons, Vec2 from) const {
    const Ref<Rect> close = CloseOf(*Frame);
    if (!close) {
        return {.At = from};
    }
    // Where it stands in the frame's corner, before any slide along the edge.
    const Bounds closeAt = Moved(SettledIn(*Frame, from, *Layer, *close), Vec2(-Slid, 0));
    if (IsClear(closeAt, buttons, false)) {
        return {.At = from};
    }
    const Room room = RoomAround(from, closeAt);
    const std::vector<Vec2> moves = MovesWithin(room, closeAt, buttons);
    if (const std::optional<Vec2> clear = FirstClear(moves, closeAt, buttons, false)) {
        return {.At = from + *clear};
    }
    if (const std::optional<Place> slid = SlideClear(buttons, from, closeAt, room)) {
        return *slid;
    }
    // With no gap in reach, it stays off the buttons themselves where it can, and otherwise where it stands.
    const std::optional<Vec2> offButtons = FirstClear(moves, closeAt, buttons, true);
    return {.At = from + offButtons.value_or(Vec2(0))};
}

std::vector<Vec2> DialogDrop::MovesWithin(const Room& room, const Bounds& closeAt,
                                          const std::vector<PanelButton>& buttons) {
    std::vector<Vec2> moves;
    for (const float y : MovesAlong(1, closeAt.Min.y, closeAt.Max.y, buttons, room.Below, room.Above)) {
        for (const float x : MovesAlong(0, closeAt.Min.x, closeAt.Max.x, buttons, room.Left, room.Right)) {
            moves.emplace_back(x, y);
        }
    }
    std::ranges::stable_sort(moves, std::ranges::less{}, CostOf);
    return moves;
}

DialogDrop::Room DialogDrop::RoomAround(Vec2 from, const Bounds& closeAt) const {
    const Bounds frameAt = SettledIn(*Frame, from, *Layer, *Frame);
    const Bounds layer = Layer->LocalBounds().Inset({Vec2(Margin), Vec2(Margin)});
    return {
        .Below = std::max(0.0F, frameAt.Min.y - layer.Min.y),
        .Above = RoomAbove(from),
        .Left = std::max(0.0F, frameAt.Min.x - layer.Min.x),
        .Right = std::max(0.0F, layer.Max.x - std::max(frameAt.Max.x, closeAt.Max.x)),
    };
}

std::optional<DialogDrop::Place> DialogDrop::SlideClear(const std::vector<PanelButton>& buttons, Vec2 from,
                                                        const Bounds& closeAt, const Room& room) const {
    // The close button slides along the top edge towards the title, and where that is not far enough, the frame goes
    // aside for the rest.
    const float slideRoom = std::max(0.0F, closeAt.Min.x - TitleEnd(*Frame, from) - Gap);
    const std::vector<float> shifts = MovesAlong(0, closeAt.Min.x, closeAt.Max.x, buttons, room.Left + slideRoom, 0);
    std::optional<Place> cheapest;
    float cheapestCost = 0;
    for (const float y : MovesAlong(1, closeAt.Min.y, closeAt.Max.y, buttons, room.Below, room.Above)) {
        const std::optional<float> shift = LeastShiftClear(shifts, Moved(closeAt, Vec2(0, y)), buttons);
        if (!shift) {
            continue;
        }
        // The frame stays in the middle as far as the slide allows.
        const float slide = std::max(*shift, -slideRoom);
        const Place place{.At = from + Vec2(*shift - slide, y), .Slide = slide};
        const float cost = CostOf(place.At - from) + std::abs(slide);
        if (!cheapest || cost < cheapestCost) {
            cheapest = place;
            cheapestCost = cost;
        }
    }
    return cheapest;
}

bool DialogDrop::IsOverAnother() const {
    return Behind && Behind->GetNode()->ActiveInScene();
}

float DialogDrop::RoomAbove(Vec2 at) const {
    // Over another dialog, its top stays below the other's, whose title stays in view.
    if (IsOverAnother()) {
        return 0;
    }
    const float ceiling = TopBar > 0 ? Layer->Size().y / 2 - TopBar : Layer->Size().y / 2 - Margin;
    const float top = at.y + Frame->Size().y / 2 + RiseAbove(*Frame);
    return std::max(0.0F, ceiling - top);
}

float DialogDrop::TitleEnd(const Rect& frame, Vec2 at) const {
    // What reaches this near to the top edge stands on it, as a title laid out in the frame's flow does.
    constexpr float OnTheEdge = 8;
    const Ref<Rect> close = CloseOf(frame);
    const float edge = frame.LocalBounds().Max.y - OnTheEdge;
    float end = SettledIn(frame, at, *Layer, frame).Center().x;
    for (const Ref<Node>& child : frame.GetNode()->Children()) {
        const Ref<Rect> rect = child->Active() ? child->Get<Rect>() : nullptr;
        if (rect && rect != close && rect->BoundsIn(frame).Max.y > edge) {
            end = std::max(end, SettledIn(frame, at, *Layer, *rect).Max.x);
        }
    }
    return end;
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
    const Ref<Rect> close = Behind ? CloseOf(*Behind) : nullptr;
    if (close && !HiddenClose) {
        HiddenClose = close->GetNode();
        HiddenClose->SetActive(false);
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
