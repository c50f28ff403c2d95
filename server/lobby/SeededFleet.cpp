/*
 * Gives a seeded account one ship and one captain to suit its score. The score picks the arena,
 * whose unlocked rows are drawn from, and the matching row, whose expected levels are then varied
 * at random. Score and fight count must therefore be set before Equip runs.
 */
#include "server/lobby/SeededFleet.h"

#include "config/Row.h"
#include "engine/core/maths/Math.h"
#include "rules/Fleet.h"
#include "rules/ShipGrowth.h"
#include "server/lobby/Progress.h"
#include "server/lobby/Roster.h"

namespace Server::SeededFleet {
namespace {

/// How far a player's ship level strays from what his score expects.
constexpr int LevelSpread = 3;

/// The experience that a ship has on reaching that level, and part of the way to the next.
int ExpOfLevel(const Tables& tables, RandomGenerator& random, int level) {
    const auto& levels = tables.Get<Config::ships_exp>()->records();
    const int reached = Entry(levels, level - 1).exp();
    // At the last level this is the same row as reached, so the range shrinks to 0 up to 1, its
    // end excluded, and nothing is added.
    const int next = Entry(levels, std::min(level, levels.size() - 1)).exp();
    return reached + random.Range(0, std::max(1, (next - reached) / 2));
}

void RaiseShip(const Tables& tables, RandomGenerator& random, Msg::Ship& ship, int level) {
    ship.set_builded(true);
    ship.set_grade(Rules::GradeOfLevel(tables, level));
    // Adds only the difference, so experience that the ship already has is not counted twice.
    AddShipExp(tables, ship, ExpOfLevel(tables, random, level) - ship.exp());
    ship.set_armoractive(random.Range(0, 2) == 1);
    ship.set_cannonactive(random.Range(0, 2) == 1);
    ship.set_torpedoactive(random.Range(0, 3) == 2);
    ship.set_hornsactive(random.Range(0, 3) == 2);
}

} // namespace

void Equip(const Tables& tables, RandomGenerator& random, Account& account) {
    Msg::Player& player = *account.mutable_player();
    const int arena = Rules::ArenaOfScore(tables, player.score());
    const std::vector<int> ships = UnlockedBy<Config::ships>(tables, arena);
    const std::vector<int> captains = UnlockedBy<Config::captains>(tables, arena);
    if (ships.empty() || captains.empty()) {
        // Leaves the account untouched, before anything is drawn.
        return;
    }
    const auto& band = RowForScore<Config::matching>(tables, player.score());
    const auto ship = tables.At<Config::ships>(random.Pick(ships));
    const auto captain = tables.At<Config::captains>(random.Pick(captains));
    player.set_nowship(ship->id());
    player.set_nowcaptain(captain->id());

    const std::array levels = {band.ordinary_level(), band.rare_level(), band.epic_level(), band.legend_level()};
    // Quality counts from 1: a ship of quality 3 takes epic_level, and if that is 10, its level
    // falls between 7 and 13.
    const int expected = levels.at(Clamp(ship->quality(), 1, 4) - 1);
    const int shipLevel = Clamp(expected + random.Range(-LevelSpread, LevelSpread + 1), 1, Rules::LevelCount(tables));
    // Strays by one level at most; a cd list of 11 entries caps it at 10, and an empty one still
    // gives 1.
    const int captainLevel = Clamp(Entry(band.captains_level(), captain->quality()) + random.Range(-1, 2), 1,
                                   std::max(1, captain->cd_size() - 1));
    if (Msg::Ship* own = FindById(*account.mutable_ships(), ship->id())) {
        RaiseShip(tables, random, *own, shipLevel);
        own->set_nowcaptain(captain->id());
        own->set_usetimes(player.fighttimes() / 2);
    }
    if (Msg::Captain* own = FindById(*account.mutable_captains(), captain->id())) {
        own->set_onwed(true);
        own->set_lv(captainLevel);
        own->set_usetimes(player.fighttimes() / 2);
    }
}

} // namespace Server::SeededFleet
