#pragma once

#include "battle/ai/ShipDriver.h"

/// Sails an enemy of a chapter from way point to way point, and fires whatever is loaded at the player.
class PVEAIController : public ShipDriver {
public:
    void OnEnable() override;

private:
    REFLECT(PVEAIController, ShipDriver);

    Task<> IStrategy();
    void FireMainGuns();
    bool TrySubWeapon(const Sighting& enemy);
};
