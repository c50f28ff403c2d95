#pragma once

#include "ui/battle/controls/weapons/WeaponButton.h"

/// Fires the main guns at the locked target.
class CannonBtn : public WeaponButton {
protected:
    void Refresh(ShipControl& ship) override;
    bool Pressed(ShipControl& ship) override;
    void Released(ShipControl& ship, bool meant) override;

    /// Once, when the last gun is loaded.
    void PlayReloadSound(const ShipControl& ship);

private:
    REFLECT(CannonBtn, WeaponButton);

    static void Fire(ShipControl& ship);

    /// No gun was reloading at the last look.
    bool cdOk = true;
};
