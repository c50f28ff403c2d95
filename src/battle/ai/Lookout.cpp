/*
 * Takes a snapshot of the ships in the roster, split into friends and enemies, with distance and
 * line of sight. `Scan` rebuilds both lists from nothing, so the figures age until the next call,
 * and copies made earlier are not refreshed.
 */
#include "battle/ai/Lookout.h"

#include "battle/flow/PVPMgr.h"
#include "engine/core/StableSort.h"
#include "engine/physics/Physics.h"

namespace {

const LayerMask Land{"Obstacle"};

/// The line of sight climbs this much on its way, so that it does not graze the sea.
const Vec3 SightLift(0, 2, 0);

} // namespace

bool Lookout::IsLineBlocked(Vec3 from, Vec3 to, float length) {
    return Physics::Raycast(from, to - from + SightLift, length, Land).has_value();
}

void Lookout::Scan(const ShipControl& own) {
    Enemies.clear();
    Friends.clear();
    const Vec3 position = own.Position();
    const auto range = static_cast<float>(own.MainGunRange());
    for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
        const bool isEnemy = ship->IsEnemyOf(own);
        // Only enemies must be open to fire; a friend is listed as long as it is alive.
        if (ship->Die || (isEnemy && !ship->CanBeFire())) {
            continue;
        }
        const float distance = Distance(position, ship->Position());
        (isEnemy ? Enemies : Friends)
            .push_back({.Ship = ship,
                        .Distance = distance,
                        .IsBlocked = IsLineBlocked(position, ship->Position(), distance),
                        .IsOutOfRange = distance > range});
    }
}

std::vector<Sighting> Lookout::EnemiesNearestFirst() const {
    // Sorts a copy, so that `Enemies` keeps the order of the roster.
    std::vector<Sighting> sorted = Enemies;
    StableSortBy(sorted, &Sighting::Distance);
    return sorted;
}
