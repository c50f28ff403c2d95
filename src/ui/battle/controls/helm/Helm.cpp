/*
 * Turns a finger's position into the own ship's rate of turn. Press and drag go through Pos, which
 * sets the rate directly; release and freezing go through StopControl, which records the rate and
 * lets OnFrame bring it down to 0. Subclasses supply the pivot and the pictures, and must set
 * MaxAngle above 0, as Pos divides by it.
 */
#include "ui/battle/controls/helm/Helm.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "ui/battle/OwnShipWidget.h"
#include "ui/battle/controls/GuideGates.h"

REGISTER(Helm);

Ref<ShipControl> Helm::SteeredShip() const {
    return OwnShip();
}

// False without a ship, so that the pictures still follow the finger.
bool Helm::IsHeldFast() const {
    const Ref<ShipControl> ship = SteeredShip();
    return ship && (ship->IsFreezing() || ship->ToPause);
}

void Helm::OnPress(const Pointer& pointer) {
    if (IsHeldFast()) {
        return;
    }
    Pos(pointer.Position);
    if (const Ref<ShipControl> ship = SteeredShip()) {
        if (!ship->Moving()) {
            ship->SetMoving(true);
        }
        GuideGates::HelmPressed(IsLever());
    }
}

void Helm::OnDrag(const Pointer& pointer) {
    if (IsRunning() && !IsHeldFast()) {
        Pos(pointer.Position);
    }
}

void Helm::OnRelease(const Pointer&) {
    StopControl();
}

void Helm::OnFrame() {
    const Ref<ShipControl> ship = SteeredShip();
    if (!ship) {
        return;
    }
    if (postpone) {
        // The step is in proportion to the recorded rate, so any rate takes about a second: 20
        // loses 1 in a frame of 0.05 seconds.
        ship->RotateSpeed = MoveTowards(ship->RotateSpeed, 0, std::abs(rotateSpeedWhenPostpone) * Time::Delta());
        // A recorded rate of 0 makes the step 0, so the second test ends a run-down that could not
        // progress.
        postpone = ship->RotateSpeed != 0 && rotateSpeedWhenPostpone != 0;
    } else if (ship->IsFreezing()) {
        // Reached only while no run-down is on; recording the shrinking rate anew in each frame
        // would stretch it out.
        StopControl();
    }
}

void Helm::Pos(Vec2 position) {
    const Vec2 offset = position - Pivot();
    // With a MaxAngle of 50, a finger 80 degrees to the left counts as -50 and gives the full
    // rate, and one 25 degrees to the right gives half.
    const float size = std::min(AngleBetween(Vec2(0, 1), offset), MaxAngle);
    const float angle = offset.x < 0 ? -size : size;
    postpone = false;
    ShowAngle(angle);
    if (const Ref<ShipControl> ship = SteeredShip()) {
        ship->RotateSpeed = angle * ship->Rd->rotate_speed() / MaxAngle;
    }
}

void Helm::StopControl() {
    ShowRest();
    if (const Ref<ShipControl> ship = SteeredShip()) {
        postpone = true;
        rotateSpeedWhenPostpone = ship->RotateSpeed;
    }
}
