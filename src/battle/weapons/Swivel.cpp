/*
 * Turns a weapon smoothly towards a rotation that `LockTarget` chooses. The arc is measured from
 * the rest pose as the parent now stands, not from where the weapon points at the moment.
 */
#include "battle/weapons/Swivel.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"

REGISTER(Swivel);

namespace {

/// The share of the remaining turn that is made in a second.
constexpr float TurnRate = 5;
constexpr float SettledDegrees = 0.1f;

} // namespace

bool Swivel::CanLock(Vec3 position) const {
    float bearing = AngleBetween(Flat(Rest() * Axis::Forward), Flat(position - GetNode()->Position()));
    if (BothSide && bearing > 90) {
        // Folds the rear onto the front: a target at 170 degrees counts as 10.
        bearing = 180 - bearing;
    }
    return bearing < MaxAngle;
}

bool Swivel::LockTarget(const Ref<Node>& target) {
    // Set first, so that a failed lock sends the weapon back to rest.
    targetRotation = startRotation;
    if (!target || !CanLock(target->Position())) {
        return false;
    }
    const Quat facing = LookRotation(Flat(target->Position() - GetNode()->Position()));
    // Kept relative to the parent, so the weapon turns along with its ship until the next lock.
    targetRotation = glm::inverse(GetNode()->Parent()->Rotation()) * facing;
    return true;
}

void Swivel::OnCreate() {
    startRotation = GetNode()->LocalRotation();
    targetRotation = startRotation;
}

void Swivel::OnAfterFrame() {
    const Quat& rotation = GetNode()->LocalRotation();
    if (AngleBetween(rotation, targetRotation) > SettledDegrees) {
        GetNode()->SetLocalRotation(Slerp(rotation, targetRotation, TurnRate * Time::Delta()));
    }
}

Quat Swivel::Rest() const {
    return GetNode()->Parent()->Rotation() * startRotation;
}
