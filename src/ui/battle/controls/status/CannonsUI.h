#pragma once

#include "ui/battle/OwnShipWidget.h"

class CannonUI;

/// A row with a `CannonUI` for each main gun of the own ship.
class CannonsUI : public OwnShipWidget {
private:
    REFLECT(CannonsUI, OwnShipWidget, Fields(CanUI));

    void Refresh(ShipControl& ship) override;

    /// The hidden template.
    Ref<Node> CanUI;
    std::map<int, Ref<CannonUI>> cannons;
};
