#pragma once

#include "battle/camera/ChaseCamera.h"

class ShipControl;

/// The battle's camera rig. It follows the own ship, jolts when that is hit, and greys the view while it is sunk.
class CameraCenter : public ChaseCamera {
public:
    static inline Ref<CameraCenter> Ins;

    void BeShoot();

    void OnCreate() override;
    void OnStart() override;
    void OnAfterFrame() override;

private:
    REFLECT(CameraCenter, ChaseCamera);

    void MountOnOwnShip();
    Task<> IShake();

    Ref<ShipControl> ship;
    bool shipDie = false;
};
