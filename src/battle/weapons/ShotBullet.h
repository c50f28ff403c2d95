#pragma once

#include "battle/weapons/Projectile.h"

/// A shotgun's shell. It flies straight and bursts into a WreckBomb, which does the damage. In a battle between
/// players only the AI holder bursts it on a contact, and tells the others by its number.
class ShotBullet : public Projectile {
public:
    void Init(const Ref<ShipControl>& from, Vec3 start, Vec3 end, int number, float delay);
    void Bomb(bool toServer);

private:
    REFLECT(ShotBullet, Projectile);

    void Fly(float seconds) override;
    void Touch(Collider& other) override;
    void Recycle() override;

    void Place();

    Vec3 startPos{0};
    Vec3 targetPos{0};
    float moveSpeed = 0;
    float t = 0;
    float dur = 0;
    int index = 0;
};
