#pragma once

#include "battle/camera/ChaseCamera.h"

/// The camera rig of a trial scene. It follows a ship, and lets the keys sail that ship.
class CameraCenter1 : public ChaseCamera {
public:
    static inline Ref<CameraCenter1> Ins;

    void OnCreate() override;
    void OnStart() override;
    void OnAfterFrame() override;

private:
    REFLECT(CameraCenter1, ChaseCamera, Fields(Pos, Diff));

    /// Its first child is the ship, which has a MoveControl.
    Ref<Node> Pos;
    /// Added to the camera's place.
    Vec3 Diff{0};

    Ref<Node> ship;
};
