#pragma once

#include "battle/pve/LocalLauncher.h"

/// The player's side of a boss battle: on his ship, it takes the boss's hits, and ends the battle when he sinks.
class BossShip : public LocalLauncher, public LocalHitTarget {
public:
    void BeShoot(const LocalHit& hit) override;

private:
    REFLECT(BossShip, LocalLauncher);
};
