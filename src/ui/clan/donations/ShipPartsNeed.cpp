/*
 * Reads a ship's record and the ship_cost row of its quality to tell how many parts of a module it
 * holds and how many it needs. CanGradeUp and Needed both go by the length of that row's list of
 * parts, one entry for each grade from 0.
 */
#include "ui/clan/donations/ShipPartsNeed.h"

#include "config/CfgMgr.h"
#include "data/records/MyShip.h"

namespace {

enum Module { Armor = 1, Cannon = 2, Ram = 4 };

int GradeCount(const MyShip& ship) {
    const auto cost = CfgMgr::GetRecordByQuality<Config::ship_cost>(ShipPartsNeed::QualityOf(ship.CfgId));
    return cost ? cost->lv_pices_size() : 0;
}

} // namespace

int ShipPartsNeed::Held(const MyShip& ship, int module) {
    switch (module) {
    case Ram:
        return ship.RamPices;
    case Cannon:
        return ship.CannonPices;
    case Armor:
        return ship.ArmorPices;
    default:
        return ship.TorpedoPices;
    }
}

bool ShipPartsNeed::Fitted(const MyShip& ship, int module) {
    switch (module) {
    case Ram:
        return ship.RamActived;
    case Cannon:
        return ship.CannonActived;
    case Armor:
        return ship.ArmorActived;
    default:
        return ship.TorpedoActived;
    }
}

bool ShipPartsNeed::CanGradeUp(const MyShip& ship) {
    // With five entries the grades run from 0 to 4, so grade 3 may still rise and grade 4 may not.
    return ship.Grade < GradeCount(ship) - 1;
}

int ShipPartsNeed::Needed(const MyShip& ship) {
    const auto cost = CfgMgr::GetRecordByQuality<Config::ship_cost>(QualityOf(ship.CfgId));
    if (!cost || cost->lv_pices_size() == 0) {
        return 0;
    }
    const int grade = std::clamp(ship.Grade, 0, cost->lv_pices_size() - 1);
    // A built ship of grade 2 reads entry 3; one not yet built reads the entry of its own grade.
    const bool next = ship.Builded && CanGradeUp(ship);
    return Entry(cost->lv_pices(), next ? grade + 1 : grade);
}

int ShipPartsNeed::QualityOf(int shipId) {
    const auto row = CfgMgr::GetRecordById<Config::ships>(shipId);
    return row ? row->quality() : 0;
}
