#pragma once

#include "engine/os/InputEvent.h"

#include <vector>

/// Plays the turns of the mouse wheel as two fingers that come down, spread or close, and leave, one step a frame.
class WheelPinch {
public:
    void Add(const WheelEvent& wheel);

    /// The pointer events of the next frame.
    std::vector<PointerEvent> Step();

private:
    std::vector<PointerEvent> Fingers(PointerPhase phase, float reach) const;

    enum class Stage { Idle, Down, Moved };

    Stage stage = Stage::Idle;
    Vec2 wheelPosition{0};
    float waitingNotches = 0;
    Vec2 centre{0};
    float finalReach = 0;
};
