#pragma once

#include "battle/ship/LocalCombat.h"
#include "battle/weapons/Arc.h"
#include "battle/weapons/Projectile.h"

class ICenter;

/// A crossbow's bolt.
class Jian : public Projectile {
public:
    /// In boss and chapter battles it carries its hit; elsewhere the server or the tutorial decides.
    void Init(const Ref<ShipControl>& from, const Ref<ICenter>& at, Vec3 start, float delay,
              const std::optional<LocalHit>& hit);

private:
    REFLECT(Jian, Projectile, Fields(HitShipFx));

    void Fly(float seconds) override;
    void Touch(Collider& other) override;

    void TouchShip(Collider& hull);
    void Bomb();

    Ref<Node> HitShipFx;

    Arc arc;
    Ref<ICenter> target;
    Vec3 aim{0};
    std::optional<LocalHit> localHit;
};
