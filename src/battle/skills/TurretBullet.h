#pragma once

#include "battle/weapons/Arc.h"
#include "battle/weapons/Projectile.h"

/// A turret's shell. On a ship it counts as a hit of the captain who set the turret afloat.
class TurretBullet : public Projectile {
public:
    void Init(const Ref<ShipControl>& from, const Ref<ShipControl>& at, Vec3 start);

private:
    REFLECT(TurretBullet, Projectile, Fields(HitShipFx));

    void Fly(float seconds) override;
    void Touch(Collider& other) override;
    void Bomb();

    Ref<Node> HitShipFx;

    Ref<ShipControl> target;
    Vec3 aim{0};
    Arc arc;
};
