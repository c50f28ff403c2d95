/*
 * Plays a deathmatch ship in an endless loop that waits until the ship can move, scans, and then
 * rolls for an attack. An attack fills escs, from which the ram target, the target of the sub
 * weapon and the captain's skill are chosen, so these see the same scan. The chances are read from
 * the config once, at the start. Each cycle ends by sailing to tpos, which becomes an enemy's
 * place while a dash is on.
 */
#include "battle/ai/modes/DeathMatchAIController.h"

#include "battle/ai/WayPoints.h"
#include "config/CfgMgr.h"
#include "engine/core/maths/Random.h"
#include "engine/scene/Register.h"

REGISTER(DeathMatchAIController);

namespace {

constexpr float RamReach = 100;

/// It has no use for the skills of later captains.
constexpr CaptainSkill LastKnownSkill = CaptainSkill::Rage;

} // namespace

void DeathMatchAIController::OnEnable() {
    InitMF();
    Start(SyncGame(false));
    Start(SyncRestoreHP(true));
    Start(IStrategy());
}

Task<> DeathMatchAIController::IStrategy() {
    co_await NextFrame();
    Tune();
    tpos = Random::Pick(DeathMatchAIMgr::Ins->Points)->Position();

    for (;;) {
        co_await IAwaitMobility();
        lookout.Scan(*sc);
        Ref<ShipControl> frontTarget;
        if (RollsAttack(actD)) {
            escs = lookout.EnemiesNearestFirst();
            co_await IFireMainGuns();
            frontTarget = FindFrontTarget();
            co_await IFireSubWeapon();
            TryCaptainSkill();
        }
        if (!HoldsBack() && RollsSpeedUp()) {
            co_await ISpeedUp();
        }
        // Without an attack in this cycle frontTarget is null, and the course stays as it was.
        if (frontTarget && sc->Dash.SpeedUpRemainingTime > 0) {
            tpos = frontTarget->Position();
        }
        co_await IMove(tpos);
    }
}

void DeathMatchAIController::Tune() {
    const auto row = CfgMgr::GetRecordById<Config::aicfg>(ScoreBand());
    // Only a lone human opponent brings zoomk in: an actd of 75 with a zoomk of 50 gives 75 * 50 /
    // 100 = 37, rounded down. A score band without a row gives 100 percent.
    const int percent = row && FacesLoneHuman() ? row->zoomk() : 100;
    actD = (row ? row->actd() : 100) * percent / 100;
    skilld = (row ? row->skilld() : 100) * percent / 100;
    focus = row ? static_cast<float>(row->focus()) / 100 : 1;
}

Ref<ShipControl> DeathMatchAIController::FindFrontTarget() const {
    // escs is in order of distance, so the first match is the nearest.
    const auto found = std::ranges::find_if(escs, [this](const Sighting& enemy) {
        const Vec3 place = GetNode()->ToLocal(enemy.Ship->Position());
        return place.z > 0 && glm::length(place) < RamReach;
    });
    return found != escs.end() ? found->Ship : nullptr;
}

Task<> DeathMatchAIController::IFireSubWeapon() {
    // It cannot work a shotgun, and a flame ship has no torpedoes.
    if (IsSubWeaponUntaught() || sc->Shotgun.SG) {
        co_return;
    }
    for (const Sighting& enemy : escs) {
        if (enemy.IsBlocked) {
            continue;
        }
        if (sc->Crossbow.NJ) {
            // If TryCrossbow returns false, the next unblocked enemy is tried, whereas one torpedo
            // ends the search.
            if (TryCrossbow(enemy)) {
                break;
            }
        } else if (sc->CanFireTorpedo()) {
            co_await ITorpedo(enemy.Ship);
            break;
        }
    }
}

void DeathMatchAIController::TryCaptainSkill() {
    if (!RollsSkill(skilld) || static_cast<CaptainSkill>(sc->CapRd->id()) > LastKnownSkill) {
        return;
    }
    const CaptainTactics tactics{.Own = *sc, .Enemies = escs, .Friends = lookout.Friends, .SparesInvisible = false};
    if (const auto use = tactics.Choose()) {
        UseSkill(*use, Vec3(0));
    }
}
