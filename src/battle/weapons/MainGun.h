#pragma once

#include "battle/weapons/Swivel.h"
#include "engine/core/Signal.h"

/// One turret of a ship's main guns. A ClipPlayer beside it may hold its two clips.
class MainGun : public Swivel {
public:
    /// The look of one shot. The shell is the salvo's business.
    void Fire();

    /// Shudders when its ship is hit.
    void BeShoot();

    /// Unique within the ship.
    int Idx = 0;
    /// The template of its shell in a battle between players.
    Ref<Node> Bullet;
    /// Where shells start, and the flash there.
    Ref<Node> FirePosition;
    Ref<Node> FireFx;

    Signal<> OnFired;

    void OnEnable() override;

private:
    REFLECT(MainGun, Swivel, Fields(Idx, Bullet, FirePosition, FireFx, ShootAnim, BeShootAnim));

    void PlayIfPresent(const std::string& clip);

    std::string ShootAnim = "Shoot";
    std::string BeShootAnim = "Hit";
};
