#pragma once

#include "engine/os/InputEvent.h"

class Rig;

/// One finger on the screen, from Rig::Press until Lift. Any number can be down at once. Each move runs frames.
class Finger {
public:
    /// Comes down at a point, in pixels from the bottom left.
    Finger(Rig& rig, Vec2 point);

    Vec2 Position() const { return position; }

    /// Moves evenly, in pixels, over that many frames.
    void MoveTo(Vec2 point, int frames = 5);
    void MoveBy(Vec2 offset, int frames = 5) { MoveTo(position + offset, frames); }

    void Lift();

private:
    void Send(PointerPhase phase);

    Rig& rig;
    int id;
    Vec2 position;
};
