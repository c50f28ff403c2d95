#include "ui/battle/OwnShipWidget.h"

#include "battle/flow/PVPMgr.h"
#include "engine/scene/Register.h"

REGISTER(OwnShipWidget);

Ref<ShipControl> OwnShip() {
    return PVPMgr::Ins ? PVPMgr::Ins->MyShipControl : nullptr;
}

void OwnShipWidget::OnAfterFrame() {
    const Ref<ShipControl> ship = OwnShip();
    if (!ship) {
        return;
    }
    if (!std::exchange(isSetUp, true)) {
        SetUp(*ship);
    }
    if (IsRunning()) {
        Refresh(*ship);
    }
}
