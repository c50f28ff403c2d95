/*
 * Keeps players in order by season score, week score, league and ship power, so that a ranking is
 * read without sorting the accounts. Follow collects a Standing for each account and fills the
 * orders in bulk; after that File moves a player whenever his account changes. Standings are the
 * source from which the orders can be rebuilt. Each getter calls Refresh first, since new tables
 * or a new week change the orders without any account changing.
 */
#include "server/world/RankIndex.h"

#include "rules/Fleet.h"
#include "server/world/Schedule.h"

namespace Server {
namespace {

// Looks up without adding, so asking for an arena or quality that nobody holds leaves the map as
// it was. The shared empty order is static because a reference to it is returned.
const RankedOrder& OrderIn(const std::map<int, RankedOrder>& orders, int key) {
    static const RankedOrder none;
    const auto found = orders.find(key);
    return found != orders.end() ? found->second : none;
}

using Filed = std::vector<RankedOrder::Entry>;

void RefillFrom(std::map<int, Filed>& filed, std::map<int, RankedOrder>& orders) {
    // Cleared first, so that a key which nobody holds any more does not keep its old order. The
    // entries are moved out, and the caller's lists are spent.
    orders.clear();
    for (auto& [key, entries] : filed) {
        orders[key].Refill(std::move(entries));
    }
}

} // namespace

std::int64_t RankIndex::PowerOf(const Tables& tables, const Msg::Ship& ship) {
    const ShipLoadout loadout{.ShipId = ship.cfgid(),
                              .Level = ship.lv(),
                              .Grade = ship.grade(),
                              .ArmorActive = ship.armoractive(),
                              .CannonActive = ship.cannonactive(),
                              .SubActive = ship.torpedoactive(),
                              .RamActive = ship.hornsactive()};
    return Rules::PowerRating(tables, loadout);
}

void RankIndex::Follow(Accounts& followed, const Tables& read) {
    accounts = &followed;
    tables = &read;
    this->read = ReadFrom();
    // Set before the orders are filled, since WeekValueOf measures each week score against it.
    thisWeek = Schedule::CurrentPeriod(Schedule::Week);
    // While this is set, File only collects standings; RefillAll then builds each order once
    // instead of placing players one by one.
    filling = true;
    accounts->Watch([this](PlayerId id, const Account* account) { File(id, account); });
    filling = false;
    RefillAll();
}

const RankedOrder& RankIndex::Season() {
    Refresh();
    return season;
}

const RankedOrder& RankIndex::Week() {
    Refresh();
    return week;
}

const RankedOrder& RankIndex::League(int arena) {
    Refresh();
    return OrderIn(leagues, arena);
}

const RankedOrder& RankIndex::Power(int quality) {
    Refresh();
    return OrderIn(powers, quality);
}

void RankIndex::Refresh() {
    if (accounts == nullptr) {
        return;
    }
    const std::int64_t now = Schedule::CurrentPeriod(Schedule::Week);
    // Tested before the week: RefillAll ends in RefillWeek, so this branch also covers a week that
    // turned at the same time. Arenas and powers derive from the tables, hence each standing is
    // worked out anew.
    if (ReadFrom() != read) {
        read = ReadFrom();
        thisWeek = now;
        for (const auto& [id, account] : accounts->All()) {
            standings.insert_or_assign(id, StandingOf(account));
        }
        RefillAll();
    } else if (now != thisWeek) {
        thisWeek = now;
        // A new week changes no standing, only what its week score is worth, so the season and
        // power orders stay.
        RefillWeek();
    }
}

RankIndex::TablesRead RankIndex::ReadFrom() const {
    return {tables->Get<Config::ships>().Get(), tables->Get<Config::arena>().Get(),
            tables->Get<Config::game_config>().Get(), tables->Get<Config::attr_config>().Get()};
}

RankIndex::Standing RankIndex::StandingOf(const Account& account) const {
    const Msg::Player& player = account.player();
    Standing standing{.Score = player.score(),
                      .WeekScore = account.week_score(),
                      .WeekPeriod = account.week_score_period(),
                      .Arena = Rules::ArenaOfScore(*tables, player.score())};
    for (const Msg::Ship& ship : account.ships()) {
        const auto row = tables->Find<Config::ships>(ship.cfgid());
        // A ship that the tables no longer list counts as 0 and is skipped, so it enters no power
        // order.
        const std::int64_t power = row ? PowerOf(*tables, ship) : 0;
        if (power <= 0) {
            continue;
        }
        // Each ship counts under its own quality and under AnyQuality, and only the best stays.
        // Powers 500 and 800 in quality 3 and 600 in quality 4 give 800, 600 and, for any, 800.
        for (const int quality : {row->quality(), AnyQuality}) {
            std::int64_t& best = standing.Powers[quality];
            best = std::max(best, power);
        }
    }
    return standing;
}

std::int64_t RankIndex::WeekValueOf(const Standing& standing) const {
    // A score of 300 from week 10 counts 300 in week 10 and 0 in week 11, though the account still
    // says 300.
    return standing.WeekPeriod == thisWeek ? standing.WeekScore : 0;
}

void RankIndex::File(PlayerId id, const Account* account) {
    const auto found = standings.find(id);
    if (account == nullptr) {
        if (found != standings.end()) {
            season.Set(id, std::nullopt);
            week.Set(id, std::nullopt);
            // Done here and not left to Unfile, which skips the league when the arena equals that
            // of the empty standing passed to it.
            leagues[found->second.Arena].Set(id, std::nullopt);
            Unfile(id, found->second, {});
            standings.erase(found);
        }
        return;
    }
    Standing standing = StandingOf(*account);
    if (filling) {
        standings.insert_or_assign(id, std::move(standing));
        return;
    }
    if (found != standings.end()) {
        // Many account changes touch nothing that is ranked; they end here.
        if (found->second == standing) {
            return;
        }
        Unfile(id, found->second, standing);
    }
    season.Set(id, KeyOf(standing.Score));
    // If the week has turned since the last Refresh, a score of the new week counts 0 here until
    // the next getter refills the week's orders.
    week.Set(id, KeyOf(WeekValueOf(standing)));
    leagues[standing.Arena].Set(id, KeyOf(WeekValueOf(standing)));
    for (const auto& [quality, power] : standing.Powers) {
        powers[quality].Set(id, KeyOf(power));
    }
    standings.insert_or_assign(id, std::move(standing));
}

// Takes him only out of orders that the new standing will not set again. From arena 2 to 3 he
// leaves league 2 here, and File then enters him in league 3; a quality in which he has no ship
// left is dropped likewise.
void RankIndex::Unfile(PlayerId id, const Standing& before, const Standing& after) {
    if (before.Arena != after.Arena) {
        leagues[before.Arena].Set(id, std::nullopt);
    }
    for (const auto& [quality, power] : before.Powers) {
        if (!after.Powers.contains(quality)) {
            powers[quality].Set(id, std::nullopt);
        }
    }
}

void RankIndex::RefillAll() {
    Filed bySeason;
    std::map<int, Filed> byPower;
    for (const auto& [id, standing] : standings) {
        bySeason.push_back({KeyOf(standing.Score), id});
        for (const auto& [quality, power] : standing.Powers) {
            byPower[quality].push_back({KeyOf(power), id});
        }
    }
    season.Refill(std::move(bySeason));
    RefillFrom(byPower, powers);
    RefillWeek();
}

// Expects thisWeek to be current. Players without a score this week are entered too, with 0.
void RankIndex::RefillWeek() {
    Filed byWeek;
    std::map<int, Filed> byArena;
    for (const auto& [id, standing] : standings) {
        const RankedOrder::Entry entry{KeyOf(WeekValueOf(standing)), id};
        byWeek.push_back(entry);
        byArena[standing.Arena].push_back(entry);
    }
    week.Refill(std::move(byWeek));
    RefillFrom(byArena, leagues);
}

} // namespace Server
