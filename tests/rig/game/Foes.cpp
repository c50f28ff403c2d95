/*
 * Gathers the match's ships and a running chapter's enemies into one list, and scans it for the
 * closest living, visible enemy of a given ship.
 */
#include "tests/rig/game/Foes.h"

#include "battle/flow/PVPMgr.h"
#include "battle/pve/chapter/PVPMgrPve.h"
#include "battle/ship/ShipControl.h"

namespace {

// `PVPMgr::Ins` is read unchecked, so a battle must be there; only the chapter's manager may be
// null.
std::vector<Ref<ShipControl>> AllShips() {
    std::vector<Ref<ShipControl>> ships;
    for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
        ships.push_back(ship);
    }
    if (PVPMgrPve::Ins) {
        ships.insert(ships.end(), PVPMgrPve::Ins->Enemys.begin(), PVPMgrPve::Ins->Enemys.end());
    }
    return ships;
}

} // namespace

float FlatDistance(Vec3 a, Vec3 b) {
    return glm::length(Flat(b - a));
}

const ShipControl* NearestFoe(const ShipControl& own) {
    const ShipControl* nearest = nullptr;
    for (const Ref<ShipControl>& ship : AllShips()) {
        if (!ship || ship->Die || !ship->IsEnemyOf(own) || ship->IsInvisible()) {
            continue;
        }
        // A tie keeps the ship listed first.
        if (!nearest ||
            FlatDistance(own.Position(), ship->Position()) < FlatDistance(own.Position(), nearest->Position())) {
            nearest = ship.Get();
        }
    }
    return nearest;
}
