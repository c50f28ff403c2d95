#pragma once

#include "ui/battle/ships/HPSlider.h"
#include "ui/battle/ships/ShipUIControl.h"

// The AR ship viewer's copies of the hit-point bars. They belong to no ship.

/// Always full.
class HPSlider4Ar : public HPSlider {
private:
    REFLECT(HPSlider4Ar, HPSlider);

    float HPShare() const override { return 1; }
};

/// The overhead widget, never with a shield.
class ShipUIControl4Ar : public ShipUIControl {
public:
    void OnStart() override {}
    void OnAfterFrame() override { HPS->CurShieldHP = 0; }

private:
    REFLECT(ShipUIControl4Ar, ShipUIControl);
};

/// The own bar, never with a shield.
class MyHPUI4Ar : public Component {
public:
    void OnAfterFrame() override { Get<HPSlider4Ar>()->CurShieldHP = 0; }

private:
    REFLECT(MyHPUI4Ar, Component);
};
