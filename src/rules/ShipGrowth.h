#pragma once

#include "config/Tables.h"
#include "rules/Kinds.h"

#include <array>

/// How a ship is built and raised: what each step needs, and what experience does. The lists of `ship_cost` go by
/// grade; a grade past their end is read at their last entry.
namespace Rules {

/// The growth of one ship of a fleet, whatever holds it.
struct ShipProgress {
    int ShipId = 0;
    bool Built = false;
    int Level = 0;
    int Exp = 0;
    int Grade = 0;
    std::array<int, 4> Parts{};   ///< By `ShipPart` − 1.
    std::array<bool, 4> Active{}; ///< The modules of the present grade that are done.

    int PartsOf(ShipPart part) const { return Parts.at(static_cast<int>(part) - 1); }
    bool IsActive(ShipPart part) const { return Active.at(static_cast<int>(part) - 1); }
    bool AllActive() const { return Active[0] && Active[1] && Active[2] && Active[3]; }
};

constexpr std::array AllShipParts{ShipPart::Armor, ShipPart::Cannon, ShipPart::Sub, ShipPart::Ram};

/// What the detail screen offers next, in the order in which it is decided.
enum class ShipStage { Locked = 1, Unbuilt, Modules, GradeUp, TopGrade };

int TopGrade(const Tables& tables, int shipId);

/// Parts of each kind, and gold, that building takes at that grade.
int BuildParts(const Tables& tables, int shipId, int grade);
int BuildPrice(const Tables& tables, int shipId, int grade);

/// What one module of the next grade takes.
int ModuleParts(const Tables& tables, int shipId, int grade);
int ModulePrice(const Tables& tables, int shipId, int grade);

/// Gold to raise the ship from that grade.
int GradeUpPrice(const Tables& tables, int shipId, int grade);

/// The parts of one kind that the ship can still use up to its top grade, whatever it holds: those of every grade
/// above the present one, and above the next one when that module is done.
int PartsRemaining(const Tables& tables, int shipId, int grade, bool moduleActive);

/// Every kind has the parts that building takes.
bool CanBuild(const Tables& tables, const ShipProgress& ship);

/// A grade-up is ready, or some module that is not done has its parts.
bool HasUpgradeReady(const Tables& tables, const ShipProgress& ship);

ShipStage StageOf(const Tables& tables, const ShipProgress& ship, int arena);

/// The rows of `ships_exp` go by level from 1; the ship's next level is its row at `Level`.
int LevelCount(const Tables& tables);

/// Whether experience may still grow: below the last level, and either the grade allows the next one or the
/// experience has not yet reached it.
bool CanGainExp(const Tables& tables, const ShipProgress& ship);

/// The highest level that the grade opens, or 0 if no level needs exactly that grade.
int LevelCapOfGrade(const Tables& tables, int grade);

/// Adds experience and raises the level as far as the grade allows. While the grade is short, experience stops at
/// the next level's threshold; at the last level it stops at that level's. Returns what the ship took.
int GainExp(const Tables& tables, ShipProgress& ship, int exp);

} // namespace Rules
