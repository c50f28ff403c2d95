/*
 * Settles hits on this client. `BeShoot` packs the blow and both ships into plain values, lets
 * `Rules::ResolveHit` decide, and writes the outcome back to the target and then to the attacker.
 * A hit can also earn the attacker a bonus for its next salvo, which waits in `MainActs` until
 * shells of that number land.
 */
#include "battle/pve/chapter/PVEShip.h"

#include "battle/captains/Captain.h"
#include "battle/flow/PVPMgr.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Clock.h"
#include "engine/scene/Register.h"

REGISTER(PVEShip);

namespace {

/// Seconds from a salvo's first hit in which its bonus holds.
constexpr float SalvoBonusLasts = 5;

Weapon WeaponOf(const LocalHit& hit) {
    switch (hit.Kind) {
    case HitKind::Shell:
        return Weapon::MainGun;
    case HitKind::Sub:
        return hit.Attacker->SubWeapon();
    case HitKind::Ram:
        return Weapon::Ram;
    default:
        return Weapon::FinalBlast;
    }
}

} // namespace

void PVEShip::BeShoot(const LocalHit& hit) {
    const Ref<PVEShip> attacker = hit.Attacker ? hit.Attacker->Get<PVEShip>() : nullptr;
    if (!attacker || !CanBeHurt()) {
        return;
    }
    // Only a shell looks up the salvo bonus, so a ram or a second weapon leaves it unspent.
    const Rules::Hit blow{.Kind = hit.Kind,
                          .Damage = hit.Shot.Damage,
                          .Critical = hit.Shot.Critical,
                          .SalvoBonus = hit.Kind == HitKind::Shell ? attacker->SpendSalvoBonus(hit.Salvo) : 0};
    const Rules::HitOutcome outcome = Rules::ResolveHit(blow, attacker->AsCombatant(), AsCombatant(), Battle::Dice);

    if (outcome.OpensGuardWindow) {
        YokeEndTime = Clock::Monotonic() + Rules::GuardWindowSeconds;
    }
    sc->SetCurHP(outcome.TargetHP);
    attacker->TakeRewards(outcome);
    if (hit.Attacker->IsOwn()) {
        BattleDisplay::Current().AddDamage(WeaponOf(hit), outcome.Damage);
        BattleDisplay::Current().SHowShipHitedTips(sc->Id(), outcome.Damage, hit.Shot.Critical);
    }
    sc->BeShoot();
}

bool PVEShip::CanBeHurt() const {
    // After a lost level the shots in flight still land. A ship has no hit points before its first frame.
    return !sc->Die && sc->CurHP() > 0 && BattleInfo::Ins && (!Battle::IsOver() || PVPMgr::Ins->MyShipControl->Die);
}

Rules::Combatant PVEShip::AsCombatant() const {
    // A sunken attacker whose shots still land enters the rules with 0 hit points.
    return {.Stats = sc->Stats(),
            .HP = sc->Die ? 0 : sc->CurHP(),
            .Dashing = sc->Dash.SpeedUpRemainingTime > 0,
            .SkillRecharging = sc->Cap->CurCD > 0,
            .GuardWindowOpen = Clock::Monotonic() < YokeEndTime};
}

float PVEShip::SpendSalvoBonus(int salvo) {
    const auto found = MainActs.find(salvo);
    if (found == MainActs.end()) {
        return 0;
    }
    // Each shell of the salvo starts a timer, and all that land before the first one runs out get
    // the full bonus. The entry outlives this call because the erasing waits first.
    RemoveMainNum(salvo);
    return found->second;
}

void PVEShip::TakeRewards(const Rules::HitOutcome& outcome) {
    // Late shots of a sunken ship do not give it hit points again.
    if (!sc->Die && outcome.AttackerHP != sc->CurHP()) {
        sc->SetCurHP(outcome.AttackerHP);
    }
    sc->Guns.CutReloads(outcome.MainReloadCut);
    sc->SubCdReduce(outcome.SubReloadCut);
    CountDown(sc->Dash.CurSpeedUpCd, outcome.DashCooldownCut);
    if (outcome.NextSalvoBonus > 0) {
        // With `MainNum` at 7 the bonus is stored under 8, so shells of salvo 7 still in the air
        // do not get it. A second grant before salvo 8 replaces the first and does not add to it.
        MainActs[MainNum + 1] = outcome.NextSalvoBonus;
    }
}

void PVEShip::RemoveMainNum(int num) {
    if (GetNode()->ActiveInScene()) {
        Start(IRemoveMainNum(num));
    }
}

Task<> PVEShip::IRemoveMainNum(int num) {
    co_await Seconds(SalvoBonusLasts);
    MainActs.erase(num);
}
