/*
 * Keeps the button usable while the shotgun is locked and has no cooldown left, and fires on a
 * meant release.
 */
#include "ui/battle/controls/weapons/ShotGunBtn.h"

#include "engine/scene/Register.h"
#include "ui/battle/controls/GuideGates.h"

REGISTER(ShotGunBtn);

void ShotGunBtn::SetUp(ShipControl& ship) {
    if (AreSubWeaponsLocked()) {
        ShowLock();
    }
    GetNode()->SetActive(ship.Rd->type() == static_cast<int>(ShipType::Flame));
}

void ShotGunBtn::Refresh(ShipControl& ship) {
    const float left = ship.Shotgun.CurSGCD;
    RefreshCancelZone(ship);
    SetUsable(ship, ship.Shotgun.SGLocked && left == 0, left > 0 ? "[[cold_down]]" : "[[not_locked]]");
    ShowReload(left, ship.SubGunCD());
}

bool ShotGunBtn::Pressed(ShipControl& ship) {
    return Listens(ship) && IsUsable();
}

void ShotGunBtn::Released(ShipControl& ship, bool meant) {
    if (!meant || !IsUsable() || !ship.TargetShip) {
        return;
    }
    StartGuard();
    // Outside normal battles and during guides the shot is fired here; otherwise just an order
    // with the target's place is sent.
    if (!Battle::IsNormal() || GuideGates::RunsAny()) {
        ship.FireShot2();
        return;
    }
    Msg::SyncShotFire order;
    order.set_playerid(ship.Id());
    order.add_targetx(ship.TargetShip->Position().x);
    // The message's y carries the world's z, since the aim is a point on the sea's plane.
    order.add_targety(ship.TargetShip->Position().z);
    Battle::Send(order);
}
