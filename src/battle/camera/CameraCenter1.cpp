/*
 * Takes the first child of Pos as the ship, hands it to the keys, and follows it with the camera
 * shifted by Diff.
 */
#include "battle/camera/CameraCenter1.h"

#include "battle/camera/MoveControl.h"
#include "engine/scene/Register.h"

REGISTER(CameraCenter1);

void CameraCenter1::OnCreate() {
    ChaseCamera::OnCreate();
    Ins = this;
}

void CameraCenter1::OnStart() {
    ship = Pos->Child(0);
    ship->Get<MoveControl>()->IsControl = true;
    Mount(*ship);
}

void CameraCenter1::OnAfterFrame() {
    if (ship) {
        Follow(*ship);
        AvoidObstacles(Diff);
    }
}
