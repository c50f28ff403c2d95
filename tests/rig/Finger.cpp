/*
 * Turns a finger's press, moves and lift into injected pointer events, each followed by one frame.
 */
#include "tests/rig/Finger.h"

#include "engine/os/Input.h"
#include "tests/rig/Rig.h"

#include <algorithm>

namespace {

int FreeFingerId() {
    int id = Input::FirstFinger;
    // A touch that has ended no longer holds its id, even while it is still listed.
    while (std::ranges::any_of(Input::Touches(), [id](const Touch& touch) { return touch.Id == id && !touch.Ended; })) {
        ++id;
    }
    return id;
}

} // namespace

Finger::Finger(Rig& rig, Vec2 point) : rig(rig), id(FreeFingerId()), position(point) {
    Send(PointerPhase::Down);
}

void Finger::MoveTo(Vec2 point, int frames) {
    const Vec2 start = position;
    for (int frame = 1; frame <= frames; ++frame) {
        // Measured from the start, not the last position, so the steps are even and the last, 5/5
        // by default, reaches the point.
        position = Lerp(start, point, static_cast<float>(frame) / static_cast<float>(frames));
        Send(PointerPhase::Move);
    }
}

void Finger::Lift() {
    Send(PointerPhase::Up);
}

void Finger::Send(PointerPhase phase) {
    Input::Inject(PointerEvent{id, phase, position});
    rig.Step();
}
