/*
 * Looks for the own ship at the start, and then each frame until there is one, and mounts the rig
 * on it. After that each frame passes the ship's sinking or revival on to the grey effect, and
 * follows the ship until the battle is over. Hits arrive through the ship's callback, joined while
 * mounting.
 */
#include "battle/camera/CameraCenter.h"

#include "battle/flow/PVPMgr.h"
#include "engine/render/effects/CameraGray.h"
#include "engine/scene/Register.h"

REGISTER(CameraCenter);

namespace {

const Vec3 Jolt(1, 1, 1);

} // namespace

void CameraCenter::BeShoot() {
    Start(IShake());
}

void CameraCenter::OnCreate() {
    ChaseCamera::OnCreate();
    Ins = this;
}

void CameraCenter::OnStart() {
    MountOnOwnShip();
}

void CameraCenter::OnAfterFrame() {
    if (!ship) {
        MountOnOwnShip();
        return;
    }
    if (ship->Die != shipDie) {
        shipDie = ship->Die;
        camGray->SetEnabled(shipDie);
        if (!shipDie) {
            // Following sets only the position, so a revived ship's heading has to be taken over
            // here.
            GetNode()->SetRotation(ship->GetNode()->Rotation());
        }
    }
    if (!Battle::IsOver()) {
        Follow(*ship->GetNode());
        AvoidObstacles();
    }
}

void CameraCenter::MountOnOwnShip() {
    ship = PVPMgr::Ins ? PVPMgr::Ins->MyShipControl : nullptr;
    if (!ship) {
        return;
    }
    Mount(*ship->GetNode());
    // Read after mounting, which sets the rig's height.
    PVPMgr::Ins->ALToShipDistance = Axis::Up * GetNode()->Position().y;
    ship->OnBeShootDo.Join(this, &CameraCenter::BeShoot);
}

Task<> CameraCenter::IShake() {
    co_await EndOfFrame();
    GetNode()->Move(Jolt);
    co_await NextFrame();
    co_await NextFrame();
    // Following the ship has taken back the rest.
    GetNode()->Move({0, -Jolt.y, 0});
}
