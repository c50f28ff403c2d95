#pragma once

#include "battle/ai/BotDriver.h"

/// The bot of the deathmatch. It holds one way point, and leaves it only to ram an enemy ahead.
class DeathMatchAIController : public BotDriver {
public:
    void OnEnable() override;

private:
    REFLECT(DeathMatchAIController, BotDriver);

    Task<> IStrategy();
    void Tune();
    /// The nearest enemy that is close and before the beam, or null.
    Ref<ShipControl> FindFrontTarget() const;
    Task<> IFireSubWeapon();
    void TryCaptainSkill();

    /// The chances of an attack and of a skill in a cycle, in percent.
    int actD = 100;
    int skilld = 100;
};
