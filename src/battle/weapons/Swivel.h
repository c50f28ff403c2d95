#pragma once

#include "engine/scene/Node.h"

/// A weapon that turns its node towards a target within an arc round its rest direction.
class Swivel : public Component {
public:
    /// Whether the position lies inside the arc.
    bool CanLock(Vec3 position) const;

    /// Begins to turn towards the target, or back to rest if there is none or it lies outside the arc.
    bool LockTarget(const Ref<Node>& target);

    /// Degrees to either side.
    float MaxAngle = 180;
    /// It has the same arc the opposite way.
    bool BothSide = false;

    void OnCreate() override;
    void OnAfterFrame() override;

private:
    REFLECT(Swivel, Component, Fields(MaxAngle, BothSide));

    /// The rest pose in the world.
    Quat Rest() const;

    // Both relative to the parent.
    Quat startRotation{1, 0, 0, 0};
    Quat targetRotation{1, 0, 0, 0};
};
