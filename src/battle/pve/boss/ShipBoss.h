#pragma once

#include "battle/pve/boss/Boss.h"
#include "battle/ship/Bobbing.h"
#include "battle/ship/LocalCombat.h"
#include "battle/ship/ShipState.h"
#include "config/CfgMgr.h"
#include "engine/audio/Audio.h"
#include "engine/core/Signal.h"
#include "engine/physics/ContactListener.h"

class ClipPlayer;
class NavAgent;

/// The clan boss: a giant ship that chases the player, and tries its guns and torpedoes on him once a second.
class ShipBoss : public Boss, public LocalHitTarget, public ContactListener {
public:
    /// Puts it in the middle of the map, facing its prey, with the figures of the table and of `GameData`.
    static Ref<ShipBoss> Spawn(const Ref<ShipControl>& prey);

    int CurHP() const { return HP; }
    /// Lights the fire of a badly hurt boss, and sinks it below 1.
    void SetCurHP(int value);
    void BeShoot(const LocalHit& hit) override;
    /// Sinks it, which ends the battle.
    void BeKill();

    bool CanFireMain() const { return CurMainCD == 0 && !guns.Locked().empty(); }
    /// `k` is how well it aims, from 0 to 1.
    void FireMain(float k);
    bool CanFireTorpedo() const { return tubes.LoadedBatch() >= 0; }
    void FireTorpedo(Vec3 towards);

    /// Gets under way of its own, on top of the chase, or stops that, over a second.
    void SetMoving(bool value);
    void ResetQuality(int quality);

    /// Its speed, ranges, reloads and torpedo fan.
    Row<Config::boss_config> Rd;
    int BulletDamage = 0;
    int TorpedoDamage = 0;
    Ref<ShipControl> TargetShip;

    float MoveSpeed = 0;
    float RotateSpeed = 0;
    /// The unscaled time of its last volley.
    float LastAttack = 0;
    Signal<> OnBeShootDo;

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    void OnContact(Collider& other) override;

private:
    REFLECT(ShipBoss, Boss, Fields(Bullet, Torpedo1, Torpedo2, FireFx, BeShootAnim));

    bool IsFighting() const;
    Task<> IMove();
    Task<> IStrategy();
    Task<> IFire(float k);
    Task<> IWreck();
    Task<> IRampSpeed(float from, float to);

    Ref<Node> Bullet;
    /// For a boss with one batch of torpedoes, and with more.
    Ref<Node> Torpedo1;
    Ref<Node> Torpedo2;
    Ref<Node> FireFx;
    std::string BeShootAnim = "Hit";

    Ref<Collider> hull;
    Ref<ClipPlayer> anim;
    Ref<Node> body;
    Ref<NavAgent> agent;

    MainBattery guns;
    float CurMainCD = 0;
    TorpedoTubes tubes;
    Bobbing bobbing;
    bool moving = false;
    Sound BurnSound;
};
