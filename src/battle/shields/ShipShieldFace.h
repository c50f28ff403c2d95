#pragma once

#include "battle/shields/ShipShield.h"

/// A curved wall that goes with the ship and keeps the direction in which it was set down. While it is being aimed
/// it stops nothing and does not expire.
class ShipShieldFace : public ShipShield {
public:
    /// Shows where it would stand.
    void PrePut(const Ref<ShipControl>& ship, Vec3 towards);
    void Init(const Ref<ShipControl>& ship, float seconds, float hp) override;

    void OnAfterFrame() override;

private:
    REFLECT(ShipShieldFace, ShipShield, Fields(Pre, Real, R));

    bool IsStanding() const override { return Real->Active(); }
    float Radius() const override { return R; }
    std::string_view HitSound() const override;

    /// Its looks while it is aimed and once it stands.
    Ref<Node> Pre;
    Ref<Node> Real;
    float R = 0;
};
