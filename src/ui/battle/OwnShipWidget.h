#pragma once

#include "battle/ship/ShipControl.h"

/// The local player's ship; null outside a battle and once its fleet has been removed.
Ref<ShipControl> OwnShip();

/// A piece of the screen that shows the state of the own ship. It does nothing while there is no such ship.
class OwnShipWidget : public Component {
public:
    void OnAfterFrame() override;

protected:
    /// The own ship, once the widget is set up for it; null while there is none.
    Ref<ShipControl> SetUpShip();

    /// Once, before it is first drawn. It may hide the widget.
    virtual void SetUp(ShipControl&) {}
    /// After each frame's updates.
    virtual void Refresh(ShipControl&) {}

private:
    REFLECT(OwnShipWidget, Component);

    bool isSetUp = false;
};
