#pragma once

#include "engine/scene/Node.h"

/// The flight of a lobbed shot. Its height follows a parabola that is fixed at the launch, while across the sea it
/// homes on an aim point that may move.
class Arc {
public:
    /// Of a shell, and of a bolt. Each launch varies it a little.
    static constexpr float HeavyGravity = 3 * 9.8f;
    static constexpr float LightGravity = 1.96f;

    /// Puts the shot at `start`, facing the aim. The delay shortens the flight.
    void Launch(Node& shot, Vec3 start, Vec3 aim, float speed, float gravity, float delay = 0);

    /// Moves the shot on. Once the planned time is over, it keeps its heading and falls.
    void Advance(Node& shot, Vec3 aim, float seconds);

    bool HasArrived() const { return t >= dur; }

    /// It has missed, and has gone under.
    bool HasSunk(const Node& shot) const;

private:
    Vec3 startPos{0};
    float speed = 0;
    float g = 0;
    float ySpeed = 0;
    float t = 0;
    float dur = 0;
};
