#pragma once

#include "battle/ai/ShipDriver.h"

/// Sails the own ship round the boss at a little inside its gun range, and fires whatever is loaded, as a newcomer
/// does.
class BossHunter : public ShipDriver {
public:
    void OnEnable() override;

private:
    REFLECT(BossHunter, ShipDriver);

    /// The test seeds the generator.
    void Reseed() override {}

    Task<> IStrategy();
    void Fire();
    Vec3 NextPointOnTheRing() const;
};
