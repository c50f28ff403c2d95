/*
 * Gathers figures on how well bots fight and sail. Follow steps the battle and, before every step,
 * passes each AI ship through NoteDamage and NoteWay, which compare it with the log kept under its
 * id and add to the shared totals. Those notes must be taken on every frame, since they count time
 * by the length of one.
 */
#include "tests/battle/ai/BattleWatch.h"

#include "engine/core/time/Time.h"
#include "engine/physics/Physics.h"

namespace {

/// A ship is under fire until this many seconds after a hit: a little longer than a reload.
constexpr float Lull = 6;
// A bot counts as staying in its spot until it is further than this from where the spot was set.
constexpr float SpotSize = 10;

} // namespace

void BattleWatch::Follow(BattleRig& rig, float seconds) {
    for (const float end = Seconds + seconds; Seconds < end && !Battle::IsOver(); rig.Step()) {
        Seconds += Time::Delta();
        for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
            if (ship->Info()->IsAI) {
                NoteDamage(*ship, logs[id]);
                NoteWay(*ship, logs[id]);
            }
        }
    }
}

// Sorts a copy, so the list keeps the order of the sinkings. With an even number it takes the
// upper of the two middle values: the third of four. With no sinkings, at() throws.
float BattleWatch::MedianSinkingTime() const {
    std::vector<float> sorted = SinkingTimes;
    std::ranges::sort(sorted);
    return sorted.at(sorted.size() / 2);
}

void BattleWatch::NoteDamage(const ShipControl& ship, Log& log) {
    if (ship.CurHP() < log.HP) {
        log.LastHitAt = Seconds;
    }
    // The log still holds the health of the frame before, so a sinking counts only on the frame
    // when it happens; a ship lying dead with 0 logged adds no more. This must come before
    // UnderFire is cleared.
    if (ship.Die && log.HP > 0) {
        SinkingTimes.push_back(log.UnderFire);
    }
    if (ship.Die || ship.CurHP() == ship.MaxHP()) {
        log.UnderFire = 0;
    } else if (Seconds - log.LastHitAt < Lull) {
        log.UnderFire += Time::Delta();
    }
    log.HP = ship.CurHP();
}

void BattleWatch::NoteWay(const ShipControl& ship, Log& log) {
    // A ship that cannot move, being sunk or frozen for instance, has its spot reset each frame,
    // so forced rest never counts as a standstill.
    if (!ship.CanMove() || Distance(ship.Position(), log.Spot) > SpotSize) {
        log.Spot = ship.Position();
        log.InSpot = 0;
    }
    if (!ship.CanMove()) {
        return;
    }
    const float seconds = Time::Delta();
    log.InSpot += seconds;
    LongestStandstill = std::max(LongestStandstill, log.InSpot);
    afloat += seconds;
    // Tests for land at the bow, half a length ahead of the centre.
    const Vec3 bow = ship.Position() + ship.GetNode()->Forward() * (ship.Size.z / 2);
    aground += Physics::AnyInSphere(bow, 1, {"Obstacle", "Edge"}) ? seconds : 0;
    atObjective += Distance(ship.Position(), Objective()) < Reach ? seconds : 0;
}
