#pragma once

#include "battle/weapons/Projectile.h"
#include "battle/weapons/TorpedoFan.h"

/// A torpedo of a battle between players or of a tutorial. Its ship lists it by an id on which all clients agree.
class TorpedoBullet : public Projectile {
public:
    void Init(const Ref<ShipControl>& from, int id, int fromBatch);

    /// Starts it as far along as it has run in `delay` seconds.
    void Run(Vec3 start, Vec3 towards, FanSlot slot, float delay);

    /// Does nothing once it has burst.
    void Bomb();

    /// Bursts it on this client, and tells the others to do the same.
    void BombEverywhere();

    int Team() const { return teamID; }

private:
    REFLECT(TorpedoBullet, Projectile, Fields(HitFx, ArrowSprite));

    void Fly(float seconds) override;
    void Touch(Collider& other) override;
    void Recycle() override;

    void TouchShip(const Ref<ShipControl>& ship);
    void TouchFriend();
    void ReportBurst() const;
    void TouchTorpedo(const Ref<TorpedoBullet>& other);

    Ref<Node> HitFx;
    /// The marker above it, which faces the camera.
    Ref<Node> ArrowSprite;

    int teamID = 0;
    int64_t playerId = 0;
    int idx = 0;
    int batch = 0;
    float moveSpeed = 0;
    /// Seconds until it has run its range.
    float life = 0;
};
