#pragma once

#include "engine/scene/Node.h"

/// The place of one torpedo in a fan.
struct FanSlot {
    /// Moves a torpedo that is on its course sideways to this place.
    void Shift(Node& torpedo) const { torpedo.Move(torpedo.Right() * Offset); }

    /// Degrees clockwise from the aimed line.
    float Angle = 0;
    /// Units to the right of it.
    float Offset = 0;
};

/// From the middle outwards, right before left. A count with a fraction is rounded up, and laid out like an odd one.
std::vector<FanSlot> TorpedoFan(float count, float angleStep, float spacing);
