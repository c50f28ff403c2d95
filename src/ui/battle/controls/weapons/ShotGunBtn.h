#pragma once

#include "ui/battle/controls/weapons/WeaponButton.h"

/// Throws a flame ship's fire pots at the locked target.
class ShotGunBtn : public WeaponButton {
private:
    REFLECT(ShotGunBtn, WeaponButton);

    void SetUp(ShipControl& ship) override;
    void Refresh(ShipControl& ship) override;
    bool Pressed(ShipControl& ship) override;
    void Released(ShipControl& ship, bool meant) override;
};
