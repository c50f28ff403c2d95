/*
 * Turns the positions of one finger into press, drag and hover calls on the nodes beneath it.
 * `Press` comes first, then `MoveTo` for movement and `Refresh` once a frame, and `Release` ends
 * it. The touched node is fixed at construction, and the search for a drag listener starts from
 * it. `pressed`, `dragged` and `hovered` remember who was told of a beginning, so that the same
 * node hears of the end.
 */
#include "engine/ui/input/Gesture.h"

#include "engine/ui/input/HitTest.h"

#include <algorithm>

namespace {

/// In pixels; less is the tremble of a tap.
constexpr float DragThreshold = 10;

template <class Listener>
void Tell(const Ref<Node>& node, void (Listener::*hook)(const Pointer&), Pointer pointer) {
    if (!node) {
        return;
    }
    // The list is gathered before the first call, so a listener added by a hook does not hear of
    // this event.
    for (const Ref<Listener>& listener : HitTest::ListenersOn<Listener>(*node)) {
        Contain(listener.template As<Object>().Get(), "a touch", [&] { ((*listener).*hook)(pointer); });
    }
}

bool TakesDrag(const Node& node, const Pointer& pointer) {
    return std::ranges::any_of(HitTest::ListenersOn<DragListener>(node),
                               [&](const Ref<DragListener>& listener) { return listener->TakesDrag(pointer); });
}

} // namespace

Gesture::Gesture(int id, Vec2 position)
    : pointer{.Id = id, .Position = position, .PressPosition = position}, touched(HitTest::At(position)) {}

void Gesture::Press() {
    HoverOver(touched);
    for (Ref<Node> node = touched; node; node = node->Parent()) {
        Tell(node, &DragListener::OnTouched, pointer);
    }
    pressed = HitTest::Listening<PressListener>(touched);
    Tell(pressed, &PressListener::OnPress, pointer);
}

void Gesture::MoveTo(Vec2 position) {
    if (position == pointer.Position) {
        return;
    }
    pointer.Delta = position - pointer.Position;
    pointer.Position = position;
    movedThisFrame += pointer.Delta;
    // Comes before OnDrag, so the move that crosses the threshold reports both the beginning and
    // its own delta.
    BeginDragIfFar();
    Tell(dragged, &DragListener::OnDrag, pointer);
}

void Gesture::Refresh() {
    HoverOver(HitTest::At(pointer.Position));
    movedLastFrame = std::exchange(movedThisFrame, Vec2(0));
}

void Gesture::Release(bool cancelled) {
    const Ref<Node> hit = HitTest::At(pointer.Position);
    HoverOver(hit);
    pointer.Cancelled = cancelled;
    // Settled before OnRelease runs, since that may change what lies under the finger. If a drag
    // has taken the press away, `pressed` is null and nobody is told of a tap.
    const bool isTap = !cancelled && HitTest::Listening<PressListener>(hit) == pressed;
    Tell(pressed, &PressListener::OnRelease, pointer);
    if (isTap) {
        Tell(pressed, &PressListener::OnTap, pointer);
    }
    // A release often precedes any movement in its frame, so the previous frame's counts then.
    // After a whole frame at rest both are zero.
    pointer.Delta = movedThisFrame != Vec2(0) ? movedThisFrame : movedLastFrame;
    Tell(dragged, &DragListener::OnDragEnd, pointer);
    HoverOver(nullptr);
}

void Gesture::BeginDragIfFar() {
    if (dragDecided || Distance(pointer.Position, pointer.PressPosition) < DragThreshold) {
        return;
    }
    // Asked once per gesture: if no node takes the drag now, none gets it later.
    dragDecided = true;
    dragged = touched;
    while (dragged && !TakesDrag(*dragged, pointer)) {
        dragged = dragged->Parent();
    }
    if (dragged && dragged != pressed) {
        // A copy, so that the drag itself does not go on as cancelled.
        Pointer cancelling = pointer;
        cancelling.Cancelled = true;
        Tell(std::exchange(pressed, nullptr), &PressListener::OnRelease, cancelling);
    }
    Tell(dragged, &DragListener::OnDragBegin, pointer);
}

void Gesture::HoverOver(const Ref<Node>& hit) {
    const Ref<Node> now = HitTest::Listening<HoverListener>(hit);
    if (now != hovered) {
        // `hovered` is updated before either hook runs, and the old node hears first.
        Tell(std::exchange(hovered, now), &HoverListener::OnPointerLeave, pointer);
        Tell(now, &HoverListener::OnPointerEnter, pointer);
    }
}
