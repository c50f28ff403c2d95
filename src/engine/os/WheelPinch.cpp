#include "engine/os/WheelPinch.h"

namespace {

constexpr int LeftFinger = 1000;
constexpr int RightFinger = 1001;

// Pixels from the mouse to each finger.
constexpr float NearestReach = 8;
constexpr float ReachPerNotch = 25;

// A touchpad sends fractions, too small to count as a drag.
constexpr float FewestNotches = 1;
// More would put the fingers down on neighbouring controls.
constexpr float MostNotches = 3;

} // namespace

void WheelPinch::Add(const WheelEvent& wheel) {
    wheelPosition = wheel.Position;
    waitingNotches = Clamp(waitingNotches + wheel.Notches, -MostNotches, MostNotches);
}

std::vector<PointerEvent> WheelPinch::Step() {
    if (stage == Stage::Down) {
        stage = Stage::Moved;
        return Fingers(PointerPhase::Move, finalReach);
    }
    if (stage == Stage::Moved) {
        stage = Stage::Idle;
        return Fingers(PointerPhase::Cancel, finalReach);
    }
    if (std::abs(waitingNotches) < FewestNotches) {
        return {};
    }
    const float farthestReach = NearestReach + std::abs(waitingNotches) * ReachPerNotch;
    const bool spreads = waitingNotches > 0;
    stage = Stage::Down;
    centre = wheelPosition;
    waitingNotches = 0;
    finalReach = spreads ? farthestReach : NearestReach;
    return Fingers(PointerPhase::Down, spreads ? NearestReach : farthestReach);
}

std::vector<PointerEvent> WheelPinch::Fingers(PointerPhase phase, float reach) const {
    return {{LeftFinger, phase, centre - Vec2(reach, 0)}, {RightFinger, phase, centre + Vec2(reach, 0)}};
}
