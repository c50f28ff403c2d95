/*
 * Reads a ship's module statistics from its table row and the player's record. Each module has one
 * list by level and one by grade, which LevelList and GradeList pick and the functions below
 * index. The parts and flags go through ProgressOf, which turns the record into the form that the
 * rules code takes. The functions that take a ship id dereference its row without a test, so the
 * id must be one that the tables know; KnownShips filters the fleet by that condition.
 */
#include "ui/widgets/ShipModules.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/maths/Math.h"
#include "rules/Fleet.h"

#include <algorithm>

namespace ShipModules {
namespace {

constexpr int DoubleBatch = 2;
constexpr int AdventureShipLevelQuest = 24;

using Numbers = google::protobuf::RepeatedField<int>;

// A new ShipPart needs a case here and in GradeList, or its lookup ends in the throw.
const Numbers& LevelList(const Config::ships::Record& row, ShipPart part) {
    switch (part) {
    case ShipPart::Armor:
        return row.hps();
    case ShipPart::Cannon:
        return row.damages();
    case ShipPart::Sub:
        return row.sub_damages();
    case ShipPart::Ram:
        return row.horns_damages();
    }
    throw std::out_of_range("no such ship part");
}

const Numbers& GradeList(const Config::ships::Record& row, ShipPart part) {
    switch (part) {
    case ShipPart::Armor:
        return row.hps_start_up();
    case ShipPart::Cannon:
        return row.damages_start_up();
    case ShipPart::Sub:
        return row.sub_damages_start_up();
    case ShipPart::Ram:
        return row.horns_damages_start_up();
    }
    throw std::out_of_range("no such ship part");
}

// With ten entries, index 12 becomes 9 and -1 becomes 0. For an empty list the inner max keeps the
// upper bound from falling below the lower one, which std::clamp does not allow; the result is
// then 0, though no entry stands there.
int Clamped(const Numbers& list, int index) {
    return std::clamp(index, 0, std::max(list.size() - 1, 0));
}

} // namespace

// Parts and Active name the modules in one order, armour, cannon, torpedo, ram, so a change of
// order in one needs the same in the other.
Rules::ShipProgress ProgressOf(const MyShip& ship) {
    return {.ShipId = ship.CfgId,
            .Built = ship.Builded,
            .Level = ship.Lv,
            .Exp = ship.Exp,
            .Grade = ship.Grade,
            .Parts = {ship.ArmorPices, ship.CannonPices, ship.TorpedoPices, ship.RamPices},
            .Active = {ship.ArmorActived, ship.CannonActived, ship.TorpedoActived, ship.RamActived}};
}

int PartsOf(const MyShip& ship, ShipPart part) {
    return ProgressOf(ship).PartsOf(part);
}

bool IsActive(const MyShip& ship, ShipPart part) {
    return ProgressOf(ship).IsActive(part);
}

int At(int shipId, ShipPart part, int level, int grade, bool active) {
    const auto row = CfgMgr::GetRecordById<Config::ships>(shipId);
    // Level and grade are clamped apart, each against its own list, as the two may differ in
    // length. BaseStat takes them the other way round, grade first.
    const int shownLevel = Clamped(LevelList(*row, part), level);
    const int shownGrade = Clamped(GradeList(*row, part), grade);
    return Rules::BaseStat(CfgMgr::All(), part, shipId, shownGrade, shownLevel, active);
}

int Shown(const MyShip& ship, ShipPart part) {
    return At(ship.CfgId, part, ship.Lv, ship.Grade, IsActive(ship, part));
}

int Full(int shipId, ShipPart part) {
    const auto row = CfgMgr::GetRecordById<Config::ships>(shipId);
    const Numbers& levels = LevelList(*row, part);
    const Numbers& grades = GradeList(*row, part);
    // Adds the last entries of both lists, without the share of an active module: lists that end
    // in 900 and 300 give 1200.
    return Entry(levels, levels.size() - 1) + Entry(grades, grades.size() - 1);
}

int OfLevel(int shipId, ShipPart part, int level) {
    const Numbers& levels = LevelList(*CfgMgr::GetRecordById<Config::ships>(shipId), part);
    return Entry(levels, Clamped(levels, level));
}

int LevelCount(int shipId) {
    // The armour list stands for all four, so the count fits the other modules only if their lists
    // are as long.
    return CfgMgr::GetRecordById<Config::ships>(shipId)->hps_size();
}

int LevelShare(int shipId, ShipPart part, int level) {
    const Numbers& levels = LevelList(*CfgMgr::GetRecordById<Config::ships>(shipId), part);
    // Keeps level + 1 inside the list. An empty list also returns here, its size less one being
    // -1.
    if (level < 0 || level >= levels.size() - 1) {
        return 0;
    }
    const float rate = CfgMgr::Settings<Config::game_config>()->module_up_rate();
    // With levels of 100, 120 and 150 and a rate of 0.25, level 1 gives 30 × 0.25 = 7.5, rounded
    // down to 7.
    return FloorToInt(rate * static_cast<float>(levels[level + 1] - levels[level]));
}

Rules::ShipProgress ProgressByLevel(const MyShip& ship) {
    Rules::ShipProgress byLevel = ProgressOf(ship);
    byLevel.Grade = ship.Lv;
    return byLevel;
}

std::vector<Shared<MyShip>> KnownShips() {
    std::vector<Shared<MyShip>> ships;
    for (const auto& [id, ship] : GameData::AllShips) {
        if (CfgMgr::GetRecordById<Config::ships>(id)) {
            ships.push_back(ship);
        }
    }
    return ships;
}

void CountLevelQuest(const MyShip& ship) {
    if (!GameData::CurAdventure) {
        return;
    }
    const auto quest = CfgMgr::GetRecordById<Config::adventure>(GameData::CurAdventure->id());
    // param(0) is the ship and param(2) the level, hence the size test before them. The level must
    // match exactly: with a target of 5, the step from 4 to 5 counts and that from 5 to 6 does
    // not. A second call at the same level would count again, so call this once for each raise,
    // after Lv is set.
    if (quest && quest->quest_type() == AdventureShipLevelQuest && quest->param_size() > 2 &&
        quest->param(0) == ship.CfgId && quest->param(2) == ship.Lv) {
        GameData::CurAdventure->set_progress(GameData::CurAdventure->progress() + 1);
    }
}

Shared<Sprite> SubWeaponIcon(const Config::ships::Record& ship) {
    // A Crossbow ship is left out and keeps the icon of its own type with its own batch count,
    // even when that is 2.
    const bool twoBatches = ship.type() != static_cast<int>(ShipType::Crossbow) && ship.sub_batch() == DoubleBatch;
    if (twoBatches) {
        return ShipResources::GetShipSubGunSprByType(static_cast<int>(ShipType::Torpedo), DoubleBatch);
    }
    // A torpedo ship gets here with a batch count other than 2, and its icon is then asked for
    // with 1, whatever sub_batch holds.
    const bool torpedo = ship.type() == static_cast<int>(ShipType::Torpedo);
    return ShipResources::GetShipSubGunSprByType(ship.type(), torpedo ? 1 : ship.sub_batch());
}

std::string SubWeaponName(const Config::ships::Record& ship) {
    return GameData::GetSubStrByType(ship.type(), ship.sub_batch());
}

} // namespace ShipModules
