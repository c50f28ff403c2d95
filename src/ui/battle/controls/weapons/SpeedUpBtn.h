/*
 * Fills in the hooks of the shared weapon button, with the press only checked and the dash started
 * on release.
 */
#pragma once

#include "ui/battle/controls/weapons/WeaponButton.h"

/// Starts the own ship's dash.
class SpeedUpBtn : public WeaponButton {
private:
    REFLECT(SpeedUpBtn, WeaponButton);

    void Refresh(ShipControl& ship) override;
    bool Pressed(ShipControl& ship) override;
    void Released(ShipControl& ship, bool meant) override;

    void SyncSpeedUp(const ShipControl& ship);
};
