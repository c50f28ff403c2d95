#pragma once

#include "engine/scene/Node.h"

/// Sails a ship of a trial scene by the keys: A and D steer, S starts and stops, W doubles the pace.
/// 1 and 2 choose the kind of fog, and the arrows tune it.
class MoveControl : public Component {
public:
    /// The keys are read only while this is set.
    bool IsControl = false;

    void OnFrame() override;

private:
    REFLECT(MoveControl, Component, Fields(Speed, IsControl));

    void ReadHelm();
    static void TuneFog();

    float Speed = 30;

    float rotateSpeed = 0;
    bool moving = false;
    bool doubled = false;
};
