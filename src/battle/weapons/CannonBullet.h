#pragma once

#include "battle/weapons/Arc.h"
#include "battle/weapons/Projectile.h"

/// A shell of a battle between players or of a tutorial. Every client flies it; the AI holder reports what it hits.
class CannonBullet : public Projectile {
public:
    /// It follows the point `offset` away from the target's center. `salvo` is the server's number for the salvo.
    void Init(const Ref<ShipControl>& from, const Ref<ShipControl>& at, Vec3 start, Vec3 aimOffset, float delay,
              int64_t salvo);

private:
    REFLECT(CannonBullet, Projectile, Fields(IsKuangbao, HitShipFx, InWaterFx));

    void Fly(float seconds) override;
    void Touch(Collider& other) override;

    void HitShip(ShipControl& ship);
    void Splash();
    void Bomb();

    /// A shell of a raging ship.
    bool IsKuangbao = false;
    Ref<Node> HitShipFx;
    Ref<Node> InWaterFx;

    Arc arc;
    Ref<ShipControl> target;
    Vec3 offset{0};
    Vec3 aim{0};
    /// Between the two ships at the launch.
    int distance = 0;
    int64_t RountId = 0;
};
