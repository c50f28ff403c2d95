/*
 * Runs the boss from its spawning to its wreck. Spawn has to fill in Rd before OnStart reads it;
 * OnStart then starts IMove, which steers the chase, and IStrategy, which tries the weapons.
 * OnFrame keeps the guns locked and cuts the reloads that CanFireMain and CanFireTorpedo test.
 * Damage goes from BeShoot through SetCurHP to BeKill, which sets Die and GameOver and starts the
 * sinking. Die is the state they share: it ends the chase, the firing and the bobbing.
 */
#include "battle/pve/boss/ShipBoss.h"

#include "assets/Resources.h"
#include "assets/SoundMgr.h"
#include "battle/ai/Lookout.h"
#include "battle/assets/BattleResources.h"
#include "battle/effects/BattleFx.h"
#include "battle/pve/BossBullet.h"
#include "battle/pve/BossTorpedo.h"
#include "battle/ship/ShipControl.h"
#include "battle/ship/Sinking.h"
#include "battle/weapons/MainGun.h"
#include "battle/weapons/Salvo.h"
#include "battle/weapons/TorpedoFan.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Quality.h"
#include "engine/scene/Register.h"
#include "engine/tween/ClipPlayer.h"

REGISTER(ShipBoss);

namespace {

// Shares of the maximum hit points. Between the two, the fire stays as it is.
constexpr float CatchesFireBelow = 0.2f;
// The gap keeps the fire from flickering around a single limit. With 1000 maximum hit points it
// starts below 200 and goes out above 300, while 250 changes nothing.
constexpr float FireGoesOutAbove = 0.3f;

constexpr float ChaseAcceleration = 10;

/// Its aim is perfect up to this distance, and would fall to `WorstAim` one gun range beyond.
constexpr float PointBlank = 200;
constexpr float WorstAim = 0.5f;

/// It sounds like the largest ships.
constexpr int GunSoundSize = 3;

} // namespace

Ref<ShipBoss> ShipBoss::Spawn(const Ref<ShipControl>& prey) {
    const Ref<ShipBoss> boss = Resources::Load("Ships/Dezi")->Instantiate<ShipBoss>();
    boss->Rd = CfgMgr::Settings<Config::boss_config>();
    boss->BulletDamage = GameData::BossCannonDamage;
    boss->TorpedoDamage = GameData::BossTorpedoDamage;
    boss->TargetShip = prey;
    boss->MaxHP = GameData::BossMaxHP;
    // MaxHP must be set before this, because SetCurHP divides by it to decide about the fire.
    boss->SetCurHP(GameData::BossCurHP);
    boss->GetNode()->LookAt(prey->Position());
    return boss;
}

void ShipBoss::OnCreate() {
    Ins = this;
    hull = Get<Collider>();
    anim = Get<ClipPlayer>();
    body = GetNode()->Find("Bodys");
    guns.Mount(GetNode()->GetAllBelow<MainGun>());
    Center = hull->WorldCenter();
    Size = hull->WorldSize();
}

void ShipBoss::OnStart() {
    // One reload timer for each batch, starting at 0, so the boss begins with its tubes loaded. A
    // negative count in the table gives no tubes.
    tubes.CurTorpedoCDs.assign(std::max(0, Rd->sub_batch()), 0);
    agent = GetNode()->Add<NavAgent>();
    agent->Speed = Rd->speed();
    agent->AngularSpeed = Rd->rotate_speed();
    agent->Radius = Size.z / 2;
    agent->Acceleration = ChaseAcceleration;
    Start(IMove());
    Start(IStrategy());
}

void ShipBoss::OnStep() {
    // Clips move the same body, so the bobbing waits until they have finished.
    if (!Die && !anim->IsPlaying()) {
        bobbing.Step(*body, Bobbing::Liveliness(moving));
    }
}

void ShipBoss::OnFrame() {
    Center = hull->WorldCenter();
    if (Die) {
        BurnSound.Stop();
        return;
    }
    const float seconds = Time::Delta();
    GetNode()->Turn(Axis::Up, RotateSpeed * seconds);
    GetNode()->Move(GetNode()->Forward() * (MoveSpeed * seconds));
    guns.Lock(TargetShip ? TargetShip->GetNode() : nullptr);
    // CanFireMain compares this with exactly 0, so the countdown must stop there and not run past
    // it.
    CountDown(CurMainCD, seconds);
    tubes.CutReloads(seconds);
}

void ShipBoss::OnContact(Collider& other) {
    if (other.IsOn(SeaLayer::Ship)) {
        Audio::Play(SoundMgr::ShipHitShip);
    }
}

void ShipBoss::ResetQuality(int quality) {
    GetNode()->Find("shadow")->SetActive(quality == Quality::Normal);
}

// The chase

bool ShipBoss::IsFighting() const {
    return Enabled() && !Die && !Battle::IsOver() && TargetShip && !TargetShip->Die;
}

Task<> ShipBoss::IMove() {
    for (co_await NextFrame(); IsFighting(); co_await NextFrame()) {
        // Set again each frame, since the prey keeps moving. Once IsFighting fails, the loop ends
        // for good and the agent is switched off.
        agent->SetDestination(TargetShip->Position());
    }
    agent->SetEnabled(false);
}

void ShipBoss::SetMoving(bool value) {
    moving = value;
    if (GetNode()->ActiveInScene()) {
        // Stopping starts from the present MoveSpeed, so a ramp that was not finished slows down
        // without a jump.
        Start(moving ? IRampSpeed(0, Rd->speed()) : IRampSpeed(MoveSpeed, 0));
    }
}

Task<> ShipBoss::IRampSpeed(float from, float to) {
    for (float elapsed = 0; elapsed < 1; co_await NextFrame()) {
        elapsed += Time::Delta();
        MoveSpeed = Lerp(from, to, elapsed);
    }
}

// Weapons

Task<> ShipBoss::IStrategy() {
    for (co_await Seconds(1); IsFighting(); co_await Seconds(1)) {
        const Vec3 position = GetNode()->Position();
        const float distance = Distance(position, TargetShip->Position());
        const auto range = static_cast<float>(Rd->main_range());
        if (distance > range || Lookout::IsLineBlocked(position, TargetShip->Position(), distance)) {
            continue;
        }
        if (CanFireMain()) {
            // The distance is at most the range here, so the aim stays better than WorstAim. With
            // a range of 400 and a target at 400, the ratio is 200 / 400 and k is 0.75.
            FireMain(Lerp(1.0f, WorstAim, SafeDivide(distance - PointBlank, range)));
            co_await NextFrame();
        }
        // The target may have gone during the frame waited after the guns, so it is tested again
        // before its position is read.
        if (CanFireTorpedo() && TargetShip) {
            FireTorpedo(TargetShip->Position());
            co_await NextFrame();
        }
    }
}

void ShipBoss::FireMain(float k) {
    // The reload starts with the order to fire and not after the last volley, so a long salvo uses
    // up part of it.
    CurMainCD = Rd->main_cd();
    if (GetNode()->ActiveInScene()) {
        Start(IFire(k));
    }
}

Task<> ShipBoss::IFire(float k) {
    Salvo salvo{.Shooter = GetNode(),
                .Guns = guns.Locked(),
                .Volleys = Rd->main_cannon_cnt(),
                .Spread = Salvo::SpreadOver(TargetShip->Size, k),
                .FireSound = SoundMgr::ShipFire(GunSoundSize),
                .IsSoundLifted = false};
    // The target can vanish or the boss can sink while the salvo runs, and Launch reads
    // TargetShip.
    salvo.GoesOn = [this] { return TargetShip && !Die; };
    salvo.AfterVolley = [this] { LastAttack = Time::UnscaledNow(); };
    salvo.Launch = [this](const MainGun& gun, Vec3 offset) {
        const Ref<BossBullet> shell = BattleFx::Take(Bullet, true)->Get<BossBullet>();
        shell->Init(gun.FirePosition->Position(), GetNode(), TargetShip->GetNode(), offset, Rd->main_speed(),
                    {.Shot = {BulletDamage}});
    };
    co_await salvo.IRun();
}

void ShipBoss::FireTorpedo(Vec3 towards) {
    if (!CanFireTorpedo()) {
        return;
    }
    // CanFireTorpedo has just made sure that LoadedBatch is not negative. This batch alone starts
    // to reload, so with two batches the second can follow at the next try.
    tubes.CurTorpedoCDs.at(tubes.LoadedBatch()) = Rd->sub_cd();
    Audio::Play(SoundMgr::TorpedoFire, GetNode()->Position());
    for (const FanSlot& slot : TorpedoFan(static_cast<float>(Rd->sub_cnt()), Rd->sub_off_angle(), Rd->sub_off_pos())) {
        const Ref<Node> torpedo = BattleFx::Take(Rd->sub_batch() == 1 ? Torpedo1 : Torpedo2, true);
        torpedo->Get<BossTorpedo>()->Init(GetNode(), towards, slot.Angle, Rd->sub_speed(),
                                          {.Shot = {TorpedoDamage}, .Kind = HitKind::Sub});
        // Must come after Init, which puts the torpedo at the sender's position and would undo the
        // shift.
        slot.Shift(*torpedo);
    }
}

// Hit points

void ShipBoss::SetCurHP(int value) {
    HP = value;
    const float share = SafeDivide(static_cast<float>(HP), static_cast<float>(MaxHP));
    if (share < CatchesFireBelow) {
        FireFx->SetActive(true);
        // Hits on a burning boss come through here again, and the test keeps a second burning
        // sound from starting.
        if (!BurnSound && GetNode()->ActiveInScene()) {
            BurnSound = Audio::Play(SoundMgr::Burn, GetNode());
        }
    } else if (share > FireGoesOutAbove) {
        BurnSound.Stop();
        FireFx->SetActive(false);
    }
    // Die is tested so that a later call with no hit points left does not sink the boss twice.
    if (HP < 1 && !Die) {
        BeKill();
    }
}

void ShipBoss::BeShoot(const LocalHit& hit) {
    if (Die) {
        return;
    }
    if (!Battle::IsOver()) {
        // Counts the full damage of the hit, even beyond what is left: a hit of 50 on a boss with
        // 10 hit points adds 50. Hits after the battle's end add nothing.
        BattleInfo::Ins->Damage2Boss += hit.Shot.Damage;
    }
    SetCurHP(HP - hit.Shot.Damage);
    bobbing.Reset();
    // The hit's clip moves the body, which belongs to the sinking from now on.
    if (!Die && !anim->IsPlaying(BeShootAnim)) {
        for (const Ref<MainGun>& gun : guns.MainGuns) {
            gun->BeShoot();
        }
        anim->Play(BeShootAnim);
    }
    OnBeShootDo.Raise();
}

void ShipBoss::BeKill() {
    Die = true;
    BattleInfo::Ins->GameOver = true;
    const Ref<Node> explosion = BattleResources::ShipBombIns();
    explosion->SetPosition(FireFx->Position());
    explosion->SetLocalScale(GetNode()->LocalScale());
    if (GetNode()->ActiveInScene()) {
        Start(IWreck());
    } else {
        // On an inactive node the sinking is skipped, and the boss is simply left switched off.
        GetNode()->SetActive(false);
    }
}

Task<> ShipBoss::IWreck() {
    // The wreck must no longer be touched by shells and ships, and a running clip would move the
    // body against the sinking.
    hull->SetEnabled(false);
    anim->Stop();
    GetNode()->Find("WavePos")->SetActive(false);
    Sinking sinking(*GetNode(), FireFx);
    while (!sinking.IsOver()) {
        sinking.Advance(Time::Delta());
        co_await NextFrame();
    }
    sinking.Refloat();
    GetNode()->SetActive(false);
}
