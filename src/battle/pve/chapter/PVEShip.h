#pragma once

#include "battle/pve/LocalLauncher.h"
#include "rules/HitResolution.h"

#include <map>

/// On every ship of a chapter, the player's too. It turns a hit into hit points, for the ship and for its attacker.
class PVEShip : public LocalLauncher, public LocalHitTarget {
public:
    void BeShoot(const LocalHit& hit) override;

    /// Takes a salvo's bonus away once all of its shells have landed.
    void RemoveMainNum(int num);

    /// The fraction that the shells of a salvo deal on top, by its number.
    std::map<int, float> MainActs;

private:
    REFLECT(PVEShip, LocalLauncher);

    bool CanBeHurt() const;
    Rules::Combatant AsCombatant() const;
    float SpendSalvoBonus(int salvo);
    void TakeRewards(const Rules::HitOutcome& outcome);
    Task<> IRemoveMainNum(int num);

    /// When the window of its bond skill closes, on `Clock::Monotonic`.
    double YokeEndTime = 0;
};
