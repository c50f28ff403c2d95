#pragma once

#include "ui/battle/controls/view/TargetUI.h"
#include "ui/battle/controls/weapons/CannonBtn.h"

// The AR ship viewer's copies of the main guns' controls.

/// Never has a target, and says so.
class CannonBtn4Ar : public CannonBtn {
public:
    void OnStart() override;

private:
    REFLECT(CannonBtn4Ar, CannonBtn);

    void Refresh(ShipControl& ship) override { PlayReloadSound(ship); }
    bool Pressed(ShipControl&) override { return false; }
    void Released(ShipControl&, bool) override {}
};

/// Stays at rest.
class TargetUI4Ar : public TargetUI {
public:
    void OnStart() override { animIdleStep(); }
    void OnAfterFrame() override {}

private:
    REFLECT(TargetUI4Ar, TargetUI);
};
