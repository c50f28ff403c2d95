#pragma once

#include "ui/battle/OwnShipWidget.h"

class HPSlider;

/// Feeds the bar on its node from the own ship.
class MyHPUI : public OwnShipWidget {
public:
    /// The bar jumps to the ship's hit points when it is shown again; they may have changed while it was hidden.
    void OnEnable() override;

private:
    REFLECT(MyHPUI, OwnShipWidget);

    void SetUp(ShipControl& ship) override;
    void Refresh(ShipControl& ship) override;

    Ref<HPSlider> myS;
};
