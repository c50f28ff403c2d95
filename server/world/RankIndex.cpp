#include "server/world/RankIndex.h"

#include "rules/Fleet.h"
#include "server/world/Schedule.h"

namespace Server {
namespace {

const RankOrder& OrderIn(const std::map<int, RankOrder>& orders, int key) {
    static const RankOrder none;
    const auto found = orders.find(key);
    return found != orders.end() ? found->second : none;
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

RankIndex::~RankIndex() {
    if (accounts != nullptr) {
        accounts->Follow({});
    }
}

void RankIndex::Follow(Accounts& followed, const Tables& read) {
    accounts = &followed;
    tables = &read;
    this->read = ReadFrom();
    thisWeek = Schedule::CurrentPeriod(Schedule::Week);
    accounts->Follow([this](PlayerId id, const Account* account) { File(id, account); });
}

const RankOrder& RankIndex::Season() {
    Refresh();
    return season;
}

const RankOrder& RankIndex::Week() {
    Refresh();
    return week;
}

const RankOrder& RankIndex::League(int arena) {
    Refresh();
    return OrderIn(leagues, arena);
}

const RankOrder& RankIndex::Power(int quality) {
    Refresh();
    return OrderIn(powers, quality);
}

void RankIndex::Refresh() {
    if (accounts == nullptr) {
        return;
    }
    if (ReadFrom() != read) {
        read = ReadFrom();
        thisWeek = Schedule::CurrentPeriod(Schedule::Week);
        FileAll();
        return;
    }
    const std::int64_t now = Schedule::CurrentPeriod(Schedule::Week);
    if (now == thisWeek) {
        return;
    }
    thisWeek = now;
    for (const auto& [id, standing] : standings) {
        week.Set(id, WeekValueOf(standing));
        leagues[standing.Arena].Set(id, WeekValueOf(standing));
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
        const std::int64_t power = row ? PowerOf(*tables, ship) : 0;
        if (power <= 0) {
            continue;
        }
        for (const int quality : {row->quality(), AnyQuality}) {
            std::int64_t& best = standing.Powers[quality];
            best = std::max(best, power);
        }
    }
    return standing;
}

std::int64_t RankIndex::WeekValueOf(const Standing& standing) const {
    return standing.WeekPeriod == thisWeek ? standing.WeekScore : 0;
}

void RankIndex::File(PlayerId id, const Account* account) {
    const auto found = standings.find(id);
    if (account == nullptr) {
        if (found != standings.end()) {
            Unfile(id, found->second);
            standings.erase(found);
        }
        return;
    }
    Standing standing = StandingOf(*account);
    if (found != standings.end()) {
        if (found->second == standing) {
            return;
        }
        Unfile(id, found->second);
    }
    season.Set(id, standing.Score);
    week.Set(id, WeekValueOf(standing));
    leagues[standing.Arena].Set(id, WeekValueOf(standing));
    for (const auto& [quality, power] : standing.Powers) {
        powers[quality].Set(id, power);
    }
    standings.insert_or_assign(id, std::move(standing));
}

void RankIndex::FileAll() {
    standings.clear();
    season.Clear();
    week.Clear();
    leagues.clear();
    powers.clear();
    for (const auto& [id, account] : accounts->All()) {
        File(id, &account);
    }
}

void RankIndex::Unfile(PlayerId id, const Standing& standing) {
    season.Remove(id);
    week.Remove(id);
    leagues[standing.Arena].Remove(id);
    for (const auto& [quality, power] : standing.Powers) {
        powers[quality].Remove(id);
    }
}

} // namespace Server
