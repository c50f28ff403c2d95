/*
 * Waits, frame by frame, for the own ship to appear, then sets the widget up once and refreshes
 * it.
 */
#include "ui/battle/OwnShipWidget.h"

#include "battle/flow/PVPMgr.h"
#include "engine/scene/Register.h"

REGISTER(OwnShipWidget);

Ref<ShipControl> OwnShip() {
    return PVPMgr::Ins ? PVPMgr::Ins->MyShipControl : nullptr;
}

Ref<ShipControl> OwnShipWidget::SetUpShip() {
    const Ref<ShipControl> ship = OwnShip();
    if (ship && !std::exchange(isSetUp, true)) {
        SetUp(*ship);
    }
    return ship;
}

void OwnShipWidget::OnAfterFrame() {
    // `SetUp` may hide the widget, so `IsRunning` is asked after it.
    if (const Ref<ShipControl> ship = SetUpShip(); ship && IsRunning()) {
        Refresh(*ship);
    }
}
