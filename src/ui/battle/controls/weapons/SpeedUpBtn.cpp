/*
 * Starts a dash when the button is released, provided the ship is not pausing and its dash has no
 * cooldown left. The same check runs at press and release, because either can change while the
 * finger is down.
 */
#include "ui/battle/controls/weapons/SpeedUpBtn.h"

#include "engine/scene/Register.h"
#include "ui/battle/controls/GuideGates.h"

REGISTER(SpeedUpBtn);

namespace {

bool CanDash(const ShipControl& ship) {
    return !ship.ToPause && ship.Dash.CurSpeedUpCd == 0;
}

} // namespace

void SpeedUpBtn::Refresh(ShipControl& ship) {
    SetUsable(ship, ship.Dash.CurSpeedUpCd == 0, "[[cold_down]]");
    ShowReload(ship.Dash.CurSpeedUpCd, ship.SpeedUpCd());
}

bool SpeedUpBtn::Pressed(ShipControl& ship) {
    return Listens(ship) && CanDash(ship);
}

void SpeedUpBtn::Released(ShipControl& ship, bool meant) {
    if (!meant || !CanDash(ship)) {
        return;
    }
    GuideGates::SpeedUpUsed();
    SyncSpeedUp(ship);
    // In a normal battle outside the guide, only the order goes out and the dash is not started
    // here.
    if (GuideGates::RunsAny() || !Battle::IsNormal()) {
        ship.SkillSpeedUp(0);
    }
}

void SpeedUpBtn::SyncSpeedUp(const ShipControl& ship) {
    StartGuard();
    Msg::SyncSpeedUp order;
    order.set_playerid(ship.Id());
    Battle::Send(order);
}
