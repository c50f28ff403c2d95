#pragma once

#include "engine/scene/Node.h"

/// Where a camera stands on a sphere round a ship, looking at a point above its deck.
struct Orbit {
    static constexpr float HighestPitch = 60;
    static constexpr float AimHeight = 6;

    /// Keeps the pitch within its limits, and places the camera.
    void SetPos(Node& camera, Vec3 ship) {
        Pitch = Clamp(Pitch, LowestPitch, HighestPitch);
        const Quat rotation = FromEuler({Pitch, Yaw, 0});
        camera.SetRotation(rotation);
        camera.SetPosition(ship + Axis::Up * AimHeight - rotation * Axis::Forward * Distance);
    }

    float Yaw = 0;
    float Pitch = 0;
    float LowestPitch = 0;
    float Distance = 40;
};
