#pragma once

#include "battle/ship/LocalCombat.h"

/// Launches the shells and torpedoes of the ship on its node, in a boss or chapter battle.
class LocalLauncher : public Component, public LocalArmory {
public:
    void LaunchShell(Vec3 muzzle, const Ref<Node>& target, Vec3 offset, const LocalHit& hit) override;
    Ref<Node> LaunchTorpedo(Vec3 towards, float angle, const LocalHit& hit) override;

    void OnCreate() override;

protected:
    Ref<ShipControl> sc;

private:
    REFLECT(LocalLauncher, Component);

    const Ref<Node>& TorpedoTemplate() const;

    Ref<Node> Bullet;
    /// For ships with one batch and with two; those of the enemy are red.
    Ref<Node> Torpedo1;
    Ref<Node> Torpedo2;
    Ref<Node> Torpedo1_E;
    Ref<Node> Torpedo2_E;
};
