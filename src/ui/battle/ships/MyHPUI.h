#pragma once

#include "ui/battle/OwnShipWidget.h"

class HPSlider;

/// Feeds the bar on its node from the own ship.
class MyHPUI : public OwnShipWidget {
private:
    REFLECT(MyHPUI, OwnShipWidget);

    void SetUp(ShipControl& ship) override;
    void Refresh(ShipControl& ship) override;

    Ref<HPSlider> myS;
};
