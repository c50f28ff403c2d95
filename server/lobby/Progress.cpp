/*
 * Builds a new account from the tables and applies what a player or ship gains later. `NewAccount`
 * lets `CompleteFleet` add the records and only then marks which of them are his. `CompleteFleet`
 * adds what is missing and leaves the rest alone, so it can run again on an old account. The
 * functions that add experience or score change the message they are given, and storing it is up
 * to the caller.
 */
#include "server/lobby/Progress.h"

#include "engine/core/strings/Strings.h"
#include "rules/Fleet.h"
#include "rules/ShipGrowth.h"
#include "server/WorldClock.h"
#include "server/lobby/CrewSlots.h"

#include <fmt/format.h>

namespace Server {
namespace {

constexpr int CrewForms = 3;
constexpr int CrewPlaces = 30;
constexpr int FirstFreeChest = 1;

// The values of Player.isLvUp.
constexpr int LevelGained = 1;
constexpr int LevelOpenedCrew = 2;

std::string Zeros(int count) {
    // A count of 3 gives "0,0,0", with no comma at the end.
    return Join(std::vector<std::string>(count, "0"), ",");
}

} // namespace

std::string DefaultName(const Tables& tables, const Accounts& players, PlayerId id) {
    const std::string& word = tables.Settings<Config::player_init>()->name();
    std::string name = fmt::format("{}{}", word, id);
    // For id 7 the names tried are the word with "7", then with "7-2", "7-3" and so on, until one
    // is free.
    for (int further = 2; players.IsNameTaken(name, id); ++further) {
        name = fmt::format("{}{}-{}", word, id, further);
    }
    return name;
}

Account NewAccount(const Tables& tables, PlayerId id, std::string name) {
    const auto start = tables.Settings<Config::player_init>();
    Account account;
    account.set_idle_since(WorldClock::Now());

    Msg::Player& player = *account.mutable_player();
    player.set_id(id);
    player.set_name(std::move(name));
    player.set_region("CN");
    player.set_lv(1);
    player.set_gold(start->gold());
    player.set_gem(start->gem());
    player.set_crystal(start->crystal());
    player.set_nowship(start->default_ship());
    player.set_nowcaptain(start->defalut_captain());
    player.set_freeprocess(FirstFreeChest);
    player.mutable_curadventure()->set_id(1);
    // One zero for each row of the table, so the length of the list follows the table.
    player.set_exppackagenums(Zeros(tables.Get<Config::ship_exp_package>()->records_size()));
    player.set_crewopenstate("1,1,1");
    // The forms are added in the order of their index, because `EntryOf` finds a form by its
    // position, which is the index less one.
    for (int index = 1; index <= CrewForms; ++index) {
        Msg::CrewForm& form = *player.add_crewforms();
        form.set_index(index);
        form.set_formstr(Zeros(CrewPlaces));
    }

    // The loops below only mark records that exist, so the fleet has to be complete before them.
    CompleteFleet(tables, account);
    for (Msg::Ship& ship : *account.mutable_ships()) {
        // Two settings each name a ship that is built from the start; if they name the same one,
        // he begins with one. Both sail under the starting captain, and the others have captain 0.
        ship.set_builded(ship.cfgid() == player.nowship() || ship.cfgid() == start->ship());
        ship.set_nowcaptain(ship.builded() ? player.nowcaptain() : 0);
    }
    for (Msg::Captain& captain : *account.mutable_captains()) {
        captain.set_onwed(captain.cfgid() == player.nowcaptain());
    }
    return account;
}

void CompleteFleet(const Tables& tables, Account& account) {
    for (const auto& row : tables.Get<Config::ships>()->records()) {
        // A record that is already there is not touched, so its level and experience survive.
        if (FindById(account.ships(), row.id()) == nullptr) {
            const auto cost = tables.At<Config::ship_cost>(row.quality());
            Msg::Ship& ship = *account.add_ships();
            ship.set_cfgid(row.id());
            ship.set_lv(cost->start_lv());
            ship.set_grade(cost->start_grade());
            // Reads back the level set above, so that experience starts at the table's figure for
            // that level. `builded` is left unset: the ship is on record but not yet his.
            ship.set_exp(tables.At<Config::ships_exp>(ship.lv())->exp());
            ship.set_crewformindex(1);
        }
    }
    for (const auto& row : tables.Get<Config::captains>()->records()) {
        if (FindById(account.captains(), row.id()) == nullptr) {
            Msg::Captain& captain = *account.add_captains();
            captain.set_cfgid(row.id());
            captain.set_lv(1);
        }
    }
    for (const auto& row : tables.Get<Config::ship_skin>()->records()) {
        if (FindById(account.skins(), row.id()) == nullptr) {
            account.add_skins()->set_cfgid(row.id());
        }
    }
}

void AddPlayerExp(const Tables& tables, Msg::Player& player, int exp) {
    player.set_exp(player.exp() + exp);
    const int crewLevel = tables.Settings<Config::unlock_sys>()->crew();
    // One gain can pass several levels. If level 2 needs 100 and level 3 needs 250, a level 1
    // player with 80 who gains 200 has 280 and ends at level 3. Experience is a running total and
    // nothing is taken off it. After the table's last level the loop ends, while the total can go
    // on growing.
    while (const auto next = tables.Find<Config::player_lv>(player.lv() + 1)) {
        if (player.exp() < next->exp()) {
            break;
        }
        player.set_lv(next->lv());
        // `max` keeps the stronger mark. If crew opens at level 5, going from 4 to 6 sets 2 at
        // level 5, and level 6 does not bring it back to 1.
        player.set_islvup(std::max(player.islvup(), next->lv() == crewLevel ? LevelOpenedCrew : LevelGained));
    }
    CrewSlots::OpenByLevel(tables, player);
}

int AddScore(const Tables& tables, Msg::Player& player, int change) {
    // A loss stops at what he has: with a score of 30, a change of -50 becomes -30, and -30 is
    // returned.
    change = std::max(change, -player.score());
    player.set_score(player.score() + change);
    // Has to be compared before the best score is raised below, or the two arenas would be the
    // same. Climbing back into an arena reached before does not set the mark.
    if (Rules::ArenaOfScore(tables, player.score()) > Rules::ArenaOfScore(tables, player.bestscore())) {
        player.set_isnewupgrade(true);
    }
    player.set_bestscore(std::max(player.bestscore(), player.score()));
    return change;
}

int AddShipExp(const Tables& tables, Msg::Ship& ship, int exp) {
    // `GainExp` works on this copy. Level and experience are written back, but the grade is only
    // read.
    Rules::ShipProgress progress{.ShipId = ship.cfgid(), .Level = ship.lv(), .Exp = ship.exp(), .Grade = ship.grade()};
    const int taken = Rules::GainExp(tables, progress, exp);
    ship.set_lv(progress.Level);
    ship.set_exp(progress.Exp);
    return taken;
}

Reward RewardOf(const Msg::SignItem& item) {
    switch (item.itemtype()) {
    case Msg::SignItem::Gold:
        return Reward::Of(Currency::Gold, item.num());
    case Msg::SignItem::Gem:
        return Reward::Of(Currency::Gems, item.num());
    case Msg::SignItem::CrewToken:
        return Reward::Of(Currency::CrewToken, item.num());
    default:
        break;
    }
    // Any other item type is taken as pieces. A ship id of 0 means that they belong to a captain;
    // otherwise they are parts for that ship, and the piece type names the module.
    const Msg::Pice& pieces = item.pices();
    if (pieces.shipcfgid() == 0) {
        return {.Kind = RewardKind::CaptainPart, .Id = pieces.capcfgid(), .Count = pieces.picecnt()};
    }
    return {.Kind = RewardKind::ShipModulePart,
            .Id = pieces.shipcfgid(),
            .Count = pieces.picecnt(),
            .Module = pieces.picetype()};
}

} // namespace Server
