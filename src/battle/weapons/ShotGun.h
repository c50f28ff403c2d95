#pragma once

#include "battle/weapons/Swivel.h"

/// A flame ship's shotgun. It locks at any distance.
class ShotGun : public Swivel {
public:
    /// The template of its shells, and where they start.
    Ref<Node> Bullet;
    Ref<Node> BulletPos;

private:
    REFLECT(ShotGun, Swivel, Fields(Bullet, BulletPos));
};
