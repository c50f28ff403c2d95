#pragma once

#include "battle/weapons/AreaEffect.h"

class SphereCollider;

/// The blast of an exploding wreck or of a shotgun's shell. It strikes for a second, and burns for two more.
class WreckBomb : public AreaEffect {
public:
    /// Makes one on the water below `position`, and gives its node.
    static Ref<Node> SetOff(const Ref<ShipControl>& owner, Vec3 position, float radius, bool isShotBullet);

private:
    REFLECT(WreckBomb, AreaEffect, Fields(FireBomb));

    void Init(const Ref<ShipControl>& owner, float radius, bool isShotBullet);
    Task<> IBomb();

    void Strike(Collider& other) override;
    void StrikeEnemy(ShipControl& enemy) override;

    /// The fire, which fills the template's sphere.
    Ref<Node> FireBomb;

    Ref<SphereCollider> spcd;
    bool IsShotBullet = false;
};
