#pragma once

#include "battle/shields/ShipShield.h"

/// A sphere round the ship, whose child it is.
class ShipShieldCircle : public ShipShield {
public:
    void Init(const Ref<ShipControl>& ship, float seconds, float hp) override;

private:
    REFLECT(ShipShieldCircle, ShipShield, Fields(Round));

    float Radius() const override;
    std::string_view HitSound() const override;

    /// The visible sphere.
    Ref<Node> Round;
};
