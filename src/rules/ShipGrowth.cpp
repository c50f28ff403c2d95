/*
 * Answers what a ship's next step costs and moves its level forward as experience arrives. Costs
 * hang on the ship's quality, not the ship itself: each price function goes through CostOf to one
 * shared row and reads it by grade. The stage and readiness checks build on those functions, while
 * GainExp alone writes to the ShipProgress it is given.
 */
#include "rules/ShipGrowth.h"

#include <algorithm>

namespace Rules {
namespace {

using Numbers = google::protobuf::RepeatedField<int>;

Row<Config::ship_cost> CostOf(const Tables& tables, int shipId) {
    return tables.At<Config::ship_cost>(tables.At<Config::ships>(shipId)->quality());
}

// Grades outside the list are pulled to its nearest end, so callers may pass grade + 1 at the top
// grade. The list needs at least one entry for the clamp to have a valid range.
int ByGrade(const Numbers& list, int grade) {
    return Entry(list, std::clamp(grade, 0, list.size() - 1));
}

} // namespace

int TopGrade(const Tables& tables, int shipId) {
    return CostOf(tables, shipId)->lv_pices_size() - 1;
}

int BuildParts(const Tables& tables, int shipId, int grade) {
    return ByGrade(CostOf(tables, shipId)->lv_pices(), grade);
}

int BuildPrice(const Tables& tables, int shipId, int grade) {
    return ByGrade(CostOf(tables, shipId)->ship_prices(), grade);
}

int ModuleParts(const Tables& tables, int shipId, int grade) {
    return ByGrade(CostOf(tables, shipId)->lv_pices(), grade + 1);
}

int ModulePrice(const Tables& tables, int shipId, int grade) {
    return ByGrade(CostOf(tables, shipId)->moudle_prices(), grade + 1);
}

int GradeUpPrice(const Tables& tables, int shipId, int grade) {
    return ByGrade(CostOf(tables, shipId)->ship_prices(), grade + 1);
}

// Entry 0 is what building takes, so the sum never starts below 1. With parts 10, 20, 30, 40 at
// grade 0, the sum is 90, or 70 once the module is done.
int PartsRemaining(const Tables& tables, int shipId, int grade, bool moduleActive) {
    const auto& parts = CostOf(tables, shipId)->lv_pices();
    int remaining = 0;
    for (int step = std::max(grade + (moduleActive ? 1 : 0) + 1, 1); step < parts.size(); ++step) {
        remaining += parts[step];
    }
    return remaining;
}

bool CanBuild(const Tables& tables, const ShipProgress& ship) {
    const int need = BuildParts(tables, ship.ShipId, ship.Grade);
    return std::ranges::all_of(ship.Parts, [need](int parts) { return parts >= need; });
}

bool HasUpgradeReady(const Tables& tables, const ShipProgress& ship) {
    // Must come first: at the top grade, grade + 1 reads the last entry again and would announce a
    // module that does not exist.
    if (ship.Grade >= TopGrade(tables, ship.ShipId)) {
        return false;
    }
    if (ship.AllActive()) {
        return true;
    }
    const int need = ModuleParts(tables, ship.ShipId, ship.Grade);
    return std::ranges::any_of(AllShipParts,
                               [&](ShipPart part) { return !ship.IsActive(part) && ship.PartsOf(part) >= need; });
}

ShipStage StageOf(const Tables& tables, const ShipProgress& ship, int arena) {
    if (arena < tables.At<Config::ships>(ship.ShipId)->unlock_arena()) {
        return ShipStage::Locked;
    }
    if (!ship.Built) {
        return ShipStage::Unbuilt;
    }
    if (ship.Grade >= TopGrade(tables, ship.ShipId)) {
        return ShipStage::TopGrade;
    }
    return ship.AllActive() ? ShipStage::GradeUp : ShipStage::Modules;
}

int LevelCount(const Tables& tables) {
    return tables.Get<Config::ships_exp>()->records_size();
}

bool CanGainExp(const Tables& tables, const ShipProgress& ship) {
    const auto levels = tables.Get<Config::ships_exp>();
    if (ship.Level < 0 || ship.Level >= levels->records_size()) {
        return false;
    }
    const auto& next = levels->records(ship.Level);
    return ship.Grade >= next.need_q_lv() || ship.Exp < next.exp();
}

int LevelCapOfGrade(const Tables& tables, int grade) {
    int cap = 0;
    for (const auto& level : tables.Get<Config::ships_exp>()->records()) {
        // Stopping here relies on the rows being sorted by rising need_q_lv.
        if (level.need_q_lv() > grade) {
            break;
        }
        if (level.need_q_lv() == grade) {
            cap = level.lv();
        }
    }
    return cap;
}

// Experience is a running total that levelling does not reset. With next thresholds of 100 (grade
// 0) and 250 (grade 1), a grade 0 ship at level 1 with 50 that gains 300 reaches level 2, stops at
// 250 and returns 200.
int GainExp(const Tables& tables, ShipProgress& ship, int exp) {
    const auto levels = tables.Get<Config::ships_exp>();
    const int count = levels->records_size();
    const int before = ship.Exp;
    int total = before + std::max(exp, 0);
    ship.Level = std::max(ship.Level, 0);
    while (ship.Level < count) {
        const auto& next = levels->records(ship.Level);
        if (next.need_q_lv() > ship.Grade) {
            total = std::min(total, next.exp());
            break;
        }
        if (total < next.exp()) {
            break;
        }
        ++ship.Level;
    }
    if (ship.Level >= count && count > 0) {
        total = std::min(total, levels->records(count - 1).exp());
    }
    // A ship already past the cap keeps its experience, so the result is never negative.
    ship.Exp = std::max(before, total);
    return ship.Exp - before;
}

} // namespace Rules
