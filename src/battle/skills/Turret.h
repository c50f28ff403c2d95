#pragma once

#include "engine/scene/Node.h"

class ShipControl;

/// A gun on a raft that shells the nearest enemy in its sight, for as long as its captain's skill says.
class Turret : public Component {
public:
    void Init(const Ref<ShipControl>& ship, float seconds, float reach);

    void OnFrame() override;

private:
    REFLECT(Turret, Component, Fields(Shell, FirePos, Rotate));

    bool CanShell(const ShipControl& ship) const;
    Ref<ShipControl> NearestEnemy() const;
    void Shoot();
    Task<> IAttack();

    Ref<Node> Shell;
    /// The muzzle, which flashes when it is shown.
    Ref<Node> FirePos;
    /// The part that turns.
    Ref<Node> Rotate;

    Ref<ShipControl> SC;
    Ref<ShipControl> target;
    float dur = 0;
    float range = 0;
};
