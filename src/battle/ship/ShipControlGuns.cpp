/*
 * Main-gun fire: choosing a target refreshes the weapon locks, and a salvo then takes one of two
 * routes. On the first, GetSyncMainFire packs the target and the ready guns into an order, and
 * FireMain carries out such an order through IFire, allowing for its delay. On the second,
 * FireMain2 needs no order and IFireLocal works out the damage itself. Both routes set the reloads
 * and break cover before the coroutine is started, and both fill in the callbacks of a plan from
 * PlanSalvo before awaiting it.
 */
#include "assets/SoundMgr.h"
#include "battle/effects/BattleFx.h"
#include "battle/ship/ShipControl.h"
#include "battle/weapons/CannonBullet.h"
#include "battle/weapons/MainGun.h"
#include "battle/weapons/NuJian.h"
#include "battle/weapons/Salvo.h"
#include "battle/weapons/ShotGun.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Time.h"
#include "engine/tween/ClipPlayer.h"

void ShipControl::ChangeTargetShip(const Ref<Node>& target) {
    if (target != TargetShip) {
        TargetShip = target;
        RefreshLocks();
    }
}

// A ship without a crossbow or shotgun gets false here, because the null test comes before
// LockTarget.
void ShipControl::RefreshLocks() {
    Guns.Lock(TargetShip);
    Crossbow.NJLocked = Crossbow.NJ && Crossbow.NJ->LockTarget(*this, TargetShip);
    Shotgun.SGLocked = Shotgun.SG && Shotgun.SG->LockTarget(TargetShip);
}

// The target must not be null. One that carries no ShipControl skips the invisibility test. A
// single gun must pass both tests: one gun in reach and another one loaded do not add up to a yes.
bool ShipControl::CanFireMain(const Ref<Node>& target) const {
    const Ref<ShipControl> ship = target->Get<ShipControl>();
    if (ship && ship->Status.InvisibleDur > 0) {
        return false;
    }
    return std::ranges::any_of(Guns.MainGuns, [&](const Ref<MainGun>& gun) {
        return gun->CanLock(target->Position()) && Guns.CurMainCDs.at(gun->Idx) == 0;
    });
}

// Call this only while TargetShip is a node with a ShipControl, whose id goes into the order.
Msg::SyncMainFire ShipControl::GetSyncMainFire() const {
    Msg::SyncMainFire order;
    order.set_playerid(Id());
    order.set_targetid(TargetShip->Get<ShipControl>()->Id());
    order.set_k(BattleInfo::Ins->MainFocusK);
    for (const Ref<MainGun>& gun : Guns.Ready()) {
        order.add_gunidx(gun->Idx);
    }
    return order;
}

void ShipControl::FireMain(const Msg::SyncMainFire& order, float delay) {
    if (Die) {
        return;
    }
    // The order has been under way for the delay, so that time already counts as reloading: a
    // MainGunCD of 10 with a delay of 0.5 leaves 9.5.
    Guns.SetReloads(MainGunCD() - delay);
    BreakCover();
    // An inactive ship still pays with its reload and its cover, but launches no shells.
    if (GetNode()->ActiveInScene()) {
        Start(IFire(order, delay));
    }
    if (!order.gunidx().empty()) {
        PlayRecoil(order.gunidx(0));
    }
}

void ShipControl::FireMain2() {
    if (Die) {
        return;
    }
    // Taken before SetReloads, so that the recoil is chosen from the guns that were ready when the
    // shot was given.
    const std::vector<Ref<MainGun>> ready = Guns.Ready();
    Guns.SetReloads(MainGunCD());
    BreakCover();
    if (GetNode()->ActiveInScene()) {
        Start(IFireLocal());
    }
    if (!ready.empty()) {
        PlayRecoil(ready.front()->Idx);
    }
}

void ShipControl::FireMain3() {
    if (!Guns.Locked().empty()) {
        FireMain2();
    }
}

void ShipControl::ClearMainSubCd() {
    Guns.SetReloads(0);
    std::ranges::fill(Torpedoes.CurTorpedoCDs, 0.0f);
}

void ShipControl::BreakCover() {
    Status.InvisibleDur = 0;
    Status.QuietDur = 0;
}

void ShipControl::PlayRecoil(int gunIdx) {
    // Odd gun indices recoil with the left clip and even ones with the right: gun 3 plays
    // FireStarter_L, gun 0 FireStarter_R.
    const std::string_view clip = gunIdx % 2 != 0 ? "FireStarter_L" : "FireStarter_R";
    if (anim->Has(clip) && anim->IsRunning()) {
        anim->Play(clip);
    }
}

// GoesOn and Launch are left for the caller to set, as the two routes differ there.
Salvo ShipControl::PlanSalvo(std::vector<Ref<MainGun>> guns, const ICenter& target, float focus) {
    return {.Shooter = GetNode(),
            .Guns = std::move(guns),
            .Volleys = MainCnt(),
            .Spread = Salvo::SpreadOver(target.Size, focus),
            .FireSound = SoundMgr::ShipFire(Rd->ship_size()),
            .AfterVolley = [this] { LastAttack = Time::UnscaledNow(); }};
}

// The order is taken by value, since the coroutine can outlive the message that the caller holds.
Task<> ShipControl::IFire(Msg::SyncMainFire order, float delay) {
    const Ref<ShipControl> target = TargetShip ? TargetShip->Get<ShipControl>() : nullptr;
    if (!target) {
        co_return;
    }
    std::vector<Ref<MainGun>> guns = Guns.MainGuns;
    // Keeps the guns that the order names: indices 0 and 2 out of guns 0 to 3 leave two. An index
    // that this ship lacks is ignored.
    std::erase_if(guns, [&](const Ref<MainGun>& gun) { return std::ranges::count(order.gunidx(), gun->Idx) == 0; });

    Salvo salvo = PlanSalvo(std::move(guns), *target, order.k());
    // The callbacks capture locals by reference. These live in the coroutine's frame, which lasts
    // until IRun has been awaited.
    salvo.GoesOn = [&] { return static_cast<bool>(target); };
    salvo.Launch = [&](const MainGun& gun, Vec3 offset) {
        const Ref<Node> shell = BattleFx::Take(Status.KuangBaoDur != 0 ? Status.KuangBaoBullet : gun.Bullet, true);
        shell->Get<CannonBullet>()->Init(this, target, gun.FirePosition->Position(), offset, delay, order.act());
    };
    co_await salvo.IRun();
}

Task<> ShipControl::IFireLocal() {
    const Ref<Node> target = TargetShip;
    const Ref<ShipControl> targetShip = target ? target->Get<ShipControl>() : nullptr;
    const bool isChapter = Battle::IsChapter();
    // In a chapter the target must be a ship, because its stats enter the damage. Elsewhere a node
    // with an ICenter will do.
    if (!target || !target->Get<ICenter>() || (isChapter && (!targetShip || Battle::IsOver()))) {
        co_return;
    }
    const Ref<LocalArmory> armory = Get<LocalArmory>();
    // In a chapter the shells of one salvo share a number, and the next salvo takes the next one.
    const int number = isChapter ? ++armory->MainNum : 0;
    const int level = BattleInfo::Ins->PveIndex;
    int damage = 0;

    Salvo salvo = PlanSalvo(Guns.Locked(), *target->Get<ICenter>(), BattleInfo::Ins->MainFocusK);
    salvo.IsSoundLifted = false;
    // Ends the salvo when the target is gone or PveIndex has moved on from its value at the start.
    salvo.GoesOn = [&] { return target && BattleInfo::Ins->PveIndex == level; };
    // Stores the volley's damage where Launch reads it. In a chapter it depends on the present
    // distance, and RollShell then rolls for each shell on top of it.
    salvo.BeforeVolley = [&] {
        const float distance = Distance(Position(), target->Position());
        damage = isChapter ? Rules::VolleyDamage(Stats(), curHP, targetShip->Stats(), distance)
                           : Rules::PlainShellDamage(Stats());
    };
    salvo.Launch = [&](const MainGun& gun, Vec3 offset) {
        const Rules::Shot shot =
            isChapter ? Rules::RollShell(Stats(), curHP, damage, Battle::Dice) : Rules::Shot{damage};
        armory->LaunchShell(gun.FirePosition->Position(), target, offset, {shot, this, HitKind::Shell, number});
    };
    co_await salvo.IRun();
}
