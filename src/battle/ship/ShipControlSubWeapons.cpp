/*
 * Fires the secondary weapons: torpedoes, crossbow and shotgun. Each has a route that allows for a
 * delay and a local one without it; for torpedoes and crossbow the local route also attaches a
 * rolled hit. Firing breaks cover and starts the reload, or heats the crossbow, before the
 * projectiles are launched. Torpedoes, and shells fired by order, are listed under numbers, and
 * TorpedoBomb uses such a number to find the torpedo it must burst.
 */
#include "assets/SoundMgr.h"
#include "battle/assets/BattleResources.h"
#include "battle/effects/BattleFx.h"
#include "battle/flow/PVPMgr.h"
#include "battle/weapons/Jian.h"
#include "battle/weapons/NuJian.h"
#include "battle/weapons/ShotBullet.h"
#include "battle/weapons/ShotGun.h"
#include "battle/weapons/TorpedoBullet.h"
#include "battle/weapons/TorpedoFan.h"
#include "engine/core/time/Time.h"
#include "rules/FlameSalvo.h"

namespace {

/// A bolt adds this many of its own intervals to the heat.
constexpr float HeatPerBolt = 2;
/// Seconds after a bolt before the crossbow begins to cool.
constexpr float CoolingPause = 1;

// Seconds between the shells of one salvo, so the fifth leaves about 0.4 seconds after the first.
constexpr float ShotInterval = 0.1f;

std::vector<FanSlot> FanOf(const Config::ships::Record& ship) {
    return TorpedoFan(ship.sub_cnt(), ship.sub_off_angle(), ship.sub_off_pos());
}

} // namespace

Weapon ShipControl::SubWeapon() const {
    switch (static_cast<ShipType>(Rd->type())) {
    case ShipType::Crossbow:
        return Weapon::Crossbow;
    case ShipType::Flame:
        return Weapon::Flame;
    default:
        return Rd->sub_batch() == 2 ? Weapon::Torpedo2 : Weapon::Torpedo1;
    }
}

// FireTorpedo2 calls this once per torpedo, so those of one fan roll separately in a chapter.
LocalHit ShipControl::RollSubHit() {
    const Rules::Shot shot =
        Battle::IsChapter() ? Rules::RollSub(Stats(), curHP, Battle::Dice) : Rules::Shot{SubGunDamage()};
    return {shot, this, HitKind::Sub};
}

// Torpedoes

int ShipControl::SpendTorpedoBatch(float delay) {
    // Cover is lost even when no batch is loaded, a case reported by a negative result.
    BreakCover();
    const int batch = Torpedoes.LoadedBatch();
    if (batch >= 0) {
        // A reload of 20 with a delay of 0.5 starts at 19.5. The floor of 0 covers a delay longer
        // than the reload.
        Torpedoes.CurTorpedoCDs.at(batch) = std::max(0.0f, SubGunCD() - delay);
        BattleFx::Play(SoundMgr::TorpedoFire, Position());
    }
    return batch;
}

Msg::SyncTorpedoFire ShipControl::GetSyncTorpedoFire(Vec3 towards) const {
    Msg::SyncTorpedoFire order;
    order.set_playerid(Id());
    // The origin travels with the order because FireTorpedo launches from there, not from where
    // the ship has sailed to meanwhile.
    order.set_ox(Position().x);
    order.set_oz(Position().z);
    order.set_tox(towards.x);
    order.set_toz(towards.z);
    order.set_torpedoidb(Torpedoes.TorpedoIdBegin);
    return order;
}

void ShipControl::FireTorpedo(const Msg::SyncTorpedoFire& order, float delay) {
    const int batch = SpendTorpedoBatch(delay);
    const Ref<Node> prototype = BattleResources::Torpedo(Team() == Battle::MyTeam(), Rd->sub_batch());
    // The batch has been spent by now, so its reload runs even if there is no prototype to launch.
    if (batch < 0 || !prototype) {
        return;
    }
    for (const FanSlot& slot : FanOf(*Rd)) {
        const Ref<TorpedoBullet> torpedo = BattleFx::Take(prototype, true)->Get<TorpedoBullet>();
        const int id = Torpedoes.TakeId();
        // Listed first: one that starts inside a hull bursts at once, and strikes itself off again.
        Torpedoes.TorpedoBullets[id] = torpedo;
        torpedo->Init(this, id, batch);
        torpedo->Run({order.ox(), 0, order.oz()}, {order.tox(), 0, order.toz()}, slot, delay);
    }
}

void ShipControl::FireTorpedo2(Vec3 towards) {
    if (SpendTorpedoBatch(0) < 0) {
        return;
    }
    for (const FanSlot& slot : FanOf(*Rd)) {
        slot.Shift(*Get<LocalArmory>()->LaunchTorpedo(towards, slot.Angle, RollSubHit()));
    }
}

void ShipControl::FireTorpedo3(Vec3 towards) {
    FireTorpedo2(towards);
}

void ShipControl::TorpedoBomb(int id) {
    // An id that is no longer listed is ignored, so a second report for the same torpedo does
    // nothing.
    const auto found = Torpedoes.TorpedoBullets.find(id);
    if (found == Torpedoes.TorpedoBullets.end()) {
        return;
    }
    // Copied out before the removal, after which `found` must no longer be used. Removing first
    // also means that the torpedo is off the list when it bursts.
    const Ref<TorpedoBullet> torpedo = found->second;
    RemoveTorpedo(id);
    if (torpedo) {
        torpedo->Bomb();
    }
}

// The crossbow

void ShipControl::FireSub(float delay) {
    HeatCrossbow(delay);
    // Needs a TargetShip. The bolt carries no rolled hit, unlike the one from FireSub2.
    ShootBolt(TargetShip->Get<ICenter>(), delay, std::nullopt);
}

void ShipControl::FireSub2(const Ref<ICenter>& target) {
    HeatCrossbow(0);
    ShootBolt(target, 0, RollSubHit());
}

// The value has two meanings: heat while NJTooHot is false, and remaining cooldown once it is
// true. Reaching the capacity from below switches to the second, replacing the heat by SubGunCD,
// and a value of 0 switches back.
void ShipControl::SetCurNJCD(float value) {
    if (!stats || value == 0) {
        Crossbow.NJTooHot = false;
    } else if (const float capacity = stats->HeatCapacity();
               !Crossbow.NJTooHot && njcd < capacity && value == capacity) {
        Crossbow.NJTooHot = true;
        value = SubGunCD();
    }
    njcd = value;
}

void ShipControl::HeatCrossbow(float delay) {
    BreakCover();
    // The cap makes the heat equal the capacity exactly, which is what SetCurNJCD tests. With a
    // capacity of 10 and a SubDt of 1, a bolt at heat 9 gives 11, capped to 10, and the crossbow
    // is too hot.
    SetCurNJCD(std::min(njcd + HeatPerBolt * SubDt(), Stats().HeatCapacity()));
    // The delay must come off in a second call. Taken off at once, a delay of 0.3 would turn 10
    // into 9.7 and the overheating would be missed.
    SetCurNJCD(std::max(0.0f, njcd - delay));
    Crossbow.NJRecover = Time::UnscaledNow() + CoolingPause;
}

void ShipControl::ShootBolt(const Ref<ICenter>& target, float delay, const std::optional<LocalHit>& hit) {
    NuJian& crossbow = *Crossbow.NJ;
    BattleFx::Take(crossbow.Bolt, true)->Get<Jian>()->Init(this, target, crossbow.JianPos->Position(), delay, hit);
    crossbow.Fire();
    LastAttack = Time::UnscaledNow();
}

// The shotgun

void ShipControl::FireShot(const Msg::SyncShotFire& order, float delay) {
    std::vector<Vec3> points;
    // Stops at the shorter list, so five x values and four y values give four points. The
    // message's y becomes the world's z.
    for (int shell = 0; shell < std::min(order.targetx_size(), order.targety_size()); ++shell) {
        points.emplace_back(order.targetx(shell), 0, order.targety(shell));
    }
    FireShotAt(std::move(points), order.beginindex(), delay);
}

void ShipControl::FireShot2() {
    if (!TargetShip) {
        return;
    }
    const int shells = Rules::FlameShellCount(*Rd);
    FireShotAt(Rules::FlameSalvoPoints(TargetShip->Position(), shells, Battle::Dice), std::nullopt, 0);
}

void ShipControl::FireShotAt(std::vector<Vec3> points, std::optional<int> firstNumber, float delay) {
    BreakCover();
    // The reload counts from the start of the salvo, not from its last shell.
    Shotgun.CurSGCD = std::max(0.0f, SubGunCD() - delay);
    if (GetNode()->ActiveInScene()) {
        Start(IFireShot(std::move(points), firstNumber, delay));
    }
    LastAttack = Time::UnscaledNow();
}

// The points are taken by value, because the coroutine goes on using them after FireShotAt has
// returned.
Task<> ShipControl::IFireShot(std::vector<Vec3> points, std::optional<int> number, float delay) {
    for (const Vec3& point : points) {
        const ShotGun& gun = *Shotgun.SG;
        BattleFx::Play(SoundMgr::ShipFire(1), gun.GetNode()->Position());
        const Ref<ShotBullet> shell = BattleFx::Take(gun.Bullet, true)->Get<ShotBullet>();
        shell->Init(this, gun.BulletPos->Position(), point, number.value_or(0), delay);
        // A first number of 40 lists three shells as 40, 41 and 42. Without a number a shell gets
        // 0 and is not listed.
        if (number) {
            PVPMgr::Ins->ShotBullets[*number] = shell;
            // Adding in double keeps the step past the largest int from overflowing in the sum.
            number = ToInt(*number + 1.0);
        }
        co_await Seconds(ShotInterval);
    }
}
