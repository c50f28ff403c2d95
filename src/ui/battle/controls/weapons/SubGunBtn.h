#pragma once

#include "ui/battle/controls/weapons/WeaponButton.h"

/// Shoots the crossbow at the locked target for as long as it is held. Its gauge is the crossbow's heat.
class SubGunBtn : public WeaponButton {
private:
    REFLECT(SubGunBtn, WeaponButton, Fields(Cd, Progress, HotMark));

    void SetUp(ShipControl& ship) override;
    void Refresh(ShipControl& ship) override;
    bool Pressed(ShipControl& ship) override;
    void Released(ShipControl& ship, bool meant) override;

    void SetCdState(const ShipControl& ship);
    Task<> FollowCd(float share, float seconds);
    Task<> ISend(Ref<ShipControl> ship);
    static bool HasClearShot(const ShipControl& ship);
    static void Fire(ShipControl& ship);

    /// The gauge, its fill, and what shows while the crossbow is overheated.
    Ref<Node> Cd;
    Ref<Image> Progress;
    Ref<Node> HotMark;

    float lastCd = 0;
    /// Unscaled time.
    float lastFire = 0;
    TaskHandle sending;
    TaskHandle gauging;
};
