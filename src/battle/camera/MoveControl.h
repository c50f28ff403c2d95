#pragma once

#include "engine/scene/Node.h"

#include <optional>

/// Sails a ship of a trial scene by the keys: A and D steer, S starts and stops, W doubles the pace.
/// 1 and 2 choose the kind of fog, and the arrows tune it.
class MoveControl : public Component {
public:
    /// The keys are read only while this is set.
    bool IsControl = false;

    void OnFrame() override;
    void OnAfterFrame() override;

private:
    REFLECT(MoveControl, Component, Fields(Speed, IsControl));

    void ReadHelm();
    static void TuneFog();
    void Sail();
    /// One more step of the same size each frame, until the ship stops.
    Task<> ISpeedUp();

    float Speed = 30;

    float rotateSpeed = 0;
    bool moving = false;
    /// Kept after the ship has stopped, so that the next W only lets go of it.
    std::optional<TaskHandle> speedUpC;
};
