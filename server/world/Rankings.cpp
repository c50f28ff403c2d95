/*
 * Answers who stands where among players and clans. A question about everybody walks an order that
 * `world.Ranks` already keeps sorted, while a question about a few named players reads their
 * accounts and sorts them on the spot. A week's count is stored beside the number of its week and
 * reads as 0 under any other, so no account has to be reset when the week turns. `RecordWeekTurn`
 * uses the same pair to find the counts of the week that has just ended.
 */
#include "server/world/Rankings.h"

#include "server/records/ClanRecords.h"
#include "server/records/RecordKeys.h"
#include "server/world/Schedule.h"

#include <algorithm>
#include <limits>

namespace Server::Rankings {
namespace {

// The account is borrowed from the world's players, not owned. `Id` repeats the account's own id
// so that a tie can be settled without following the pointer.
struct Entry {
    int Value = 0;
    PlayerId Id = 0;
    const Account* Player = nullptr;

    /// Better first; the older account wins a tie.
    bool IsAhead(const Entry& other) const { return Value != other.Value ? Value > other.Value : Id < other.Id; }
};

/// The week is read once for all, since reading the clock is far dearer than comparing.
Entry EntryOf(const Account& account, Column column, std::int64_t week) {
    // A count of another week is worth 0 here but is not left out: such a player is still ranked,
    // behind whoever has won trophies this week.
    const bool thisWeek = account.week_score_period() == week;
    const int value = column == Column::Week ? (thisWeek ? account.week_score() : 0) : account.player().score();
    return {value, account.player().id(), &account};
}

/// Only those players, `self` always, and each as he stands in the week or the season.
std::vector<Entry> RankedAmong(World& world, Column column, PlayerId self, const std::vector<PlayerId>& among) {
    const std::int64_t week = Schedule::CurrentPeriod(Schedule::Week);
    // The set drops ids named twice, and keeps `self` from being listed twice when `among` names
    // him as well.
    std::set<PlayerId> chosen(among.begin(), among.end());
    chosen.insert(self);
    std::vector<Entry> ranked;
    for (const PlayerId id : chosen) {
        if (const Account* account = world.Players.Find(id)) {
            ranked.push_back(EntryOf(*account, column, week));
        }
    }
    return ranked;
}

// The own rank is one more than the number of players ahead. With the scores 50, 40 and 40 for the
// ids 3, 1 and 2, both others are ahead of player 2, so he is third. He is never ahead of himself,
// so his own row in `ranked` does not count. Without an account his rank stays 0.
Standings StandingsAmong(World& world, Column column, PlayerId self, int count, const std::vector<PlayerId>& among) {
    std::vector<Entry> ranked = RankedAmong(world, column, self, among);
    Standings standings;
    if (const Account* own = world.Players.Find(self)) {
        const Entry ownEntry = EntryOf(*own, column, Schedule::CurrentPeriod(Schedule::Week));
        standings.OwnRank = 1 + static_cast<int>(std::ranges::count_if(
                                    ranked, [&](const Entry& other) { return other.IsAhead(ownEntry); }));
    }
    // Only the first `count` rows are put in order, and a `count` beyond the number of players is
    // cut to it, as `partial_sort` must not get an iterator past the end.
    const auto listed = ranked.begin() + std::min<std::ptrdiff_t>(count, std::ssize(ranked));
    std::partial_sort(ranked.begin(), listed, ranked.end(),
                      [](const Entry& left, const Entry& right) { return left.IsAhead(right); });
    for (auto entry = ranked.begin(); entry != listed; ++entry) {
        standings.Top.push_back(entry->Player);
    }
    return standings;
}

/// The first `count` of the order, and the place of `self` in it.
Standings StandingsIn(const World& world, const RankedOrder& order, PlayerId self, int count) {
    Standings standings;
    // Asked of the whole order, so he gets his place even when he stands below the listed rows.
    standings.OwnRank = order.PlaceOf(self);
    const auto& entries = order.Entries();
    for (auto entry = entries.begin(); entry != entries.end() && std::ssize(standings.Top) < count; ++entry) {
        standings.Top.push_back(world.Players.Find(entry->Id));
    }
    return standings;
}

using Place = std::vector<RankedOrder::Entry>::const_iterator;

/// The first entry whose value is `value` or less.
Place FirstAtMost(const std::vector<RankedOrder::Entry>& entries, std::int64_t value) {
    // Values are filed negated, so the entries ascend while the scores fall. The least possible
    // tie-breakers put the sought key before every entry of its value. Among the scores 300, 200,
    // 200 and 100, both 200 and 250 lead to the first 200, and 99 leads to the end.
    constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();
    return std::ranges::lower_bound(entries, RankedOrder::Entry{{-value, Least}, Least});
}

/// Takes the players of one score, or of two at the same distance from it, by id, until `found` holds `count`.
void TakeRuns(Place lower, Place higher, Place end, PlayerId except, std::size_t count, std::vector<PlayerId>& found) {
    // The 0 for the end is never compared, because `inRun` tests for the end first.
    const auto valueAt = [&](Place at) { return at != end ? RankIndex::ValueOf(*at) : 0; };
    const std::int64_t lowerValue = valueAt(lower);
    const std::int64_t higherValue = valueAt(higher);
    const auto inRun = [&](Place at, std::int64_t value) { return at != end && RankIndex::ValueOf(*at) == value; };
    while (found.size() < count && (inRun(lower, lowerValue) || inRun(higher, higherValue))) {
        // The two runs are merged as two lists sorted by id: while both last, the smaller id goes
        // first, and once one is used up the other goes on alone.
        const bool fromLower = inRun(lower, lowerValue) && (!inRun(higher, higherValue) || lower->Id < higher->Id);
        Place& next = fromLower ? lower : higher;
        if (next->Id != except) {
            found.push_back(next->Id);
        }
        // The step is taken for `except` too, otherwise the loop would stay on him for ever.
        ++next;
    }
}

} // namespace

int WeekScoreOf(const Account& account) {
    return account.week_score_period() == Schedule::CurrentPeriod(Schedule::Week) ? account.week_score() : 0;
}

void AddWeekScore(Account& account, int change) {
    // The old count must be read before the new period is set below, or last week's trophies would
    // pass for this week's. With 80 left from last week, a change of 30 gives 30 and a change of
    // -10 gives 0.
    account.set_week_score(std::max(0, WeekScoreOf(account) + change));
    account.set_week_score_period(Schedule::CurrentPeriod(Schedule::Week));
}

int ValueOf(const Account& account, Column column) {
    return column == Column::Week ? WeekScoreOf(account) : account.player().score();
}

Standings Rank(World& world, Column column, PlayerId self, int count,
               const std::optional<std::vector<PlayerId>>& among) {
    // A list that is present but empty differs from none: it ranks `self` alone.
    if (among) {
        return StandingsAmong(world, column, self, count, *among);
    }
    return StandingsIn(world, column == Column::Week ? world.Ranks.Week() : world.Ranks.Season(), self, count);
}

Standings RankLeague(World& world, int arena, PlayerId self, int count) {
    return StandingsIn(world, world.Ranks.League(arena), self, count);
}

// Works outwards from `score`, one distance at a time. For the score 100 among 130, 110, 100, 90
// and 70, with a `count` of 4, it takes 100 first, then 110 and 90 by id, and then the older of
// 130 and 70.
std::vector<PlayerId> NearestScores(World& world, int score, PlayerId except, std::size_t count) {
    const auto& entries = world.Ranks.Season().Entries();
    // A side that has run out counts as infinitely far, so the other one wins the minimum. The
    // loop's condition ensures that at least one side still has a real distance.
    constexpr std::int64_t Unreached = std::numeric_limits<std::int64_t>::max();
    std::vector<PlayerId> found;
    // Those of the lower scores are taken from `below` on; those of the higher ones from before `above`.
    Place below = FirstAtMost(entries, score);
    Place above = below;
    while (found.size() < count && (below != entries.end() || above != entries.begin())) {
        const std::int64_t lowerDistance = below != entries.end() ? score - RankIndex::ValueOf(*below) : Unreached;
        const std::int64_t higherDistance =
            above != entries.begin() ? RankIndex::ValueOf(*std::prev(above)) - score : Unreached;
        const std::int64_t distance = std::min(lowerDistance, higherDistance);
        const Place lower = lowerDistance == distance ? below : entries.end();
        // `above` lies behind the last entry of the higher run, but the run has to be read from
        // its oldest player, so its start is searched for.
        const Place higher = higherDistance == distance ? FirstAtMost(entries, score + distance) : entries.end();
        TakeRuns(lower, higher, entries.end(), except, count, found);
        if (lower != entries.end()) {
            // Leaves the whole run behind, so that the next round starts at a strictly greater
            // distance.
            below = FirstAtMost(entries, score - distance - 1);
        }
        if (higher != entries.end()) {
            above = higher;
        }
    }
    return found;
}

Msg::Player4Rank RowOf(World& world, const Account& account, int rank) {
    const Msg::Player& player = account.player();
    Msg::Player4Rank row;
    row.set_id(player.id());
    row.set_name(player.name());
    row.set_score(player.score());
    row.set_region(player.region());
    row.set_wintimes(player.wintimes());
    row.set_weekscore(WeekScoreOf(account));
    row.set_rank(rank);
    // A player without a clan keeps the three clan fields unset.
    if (const Clan* clan = ClanRecords::OfPlayer(world.Records, player.id())) {
        row.set_clanname(clan->name());
        row.set_clanicon(clan->icon());
        row.set_clanlv(clan->lv());
    }
    return row;
}

void RecordWeekTurn(World& world) {
    const std::int64_t ended = Schedule::CurrentPeriod(Schedule::Week) - 1;
    const std::int64_t key = RecordKeys::RankPeriodOf(Schedule::Week, ended);
    // The stored record is the sign that this turn is done, so repeated calls within a week end
    // here.
    if (world.Records.RankHistory.Find(key) != nullptr) {
        return;
    }
    RankPeriod standings;
    standings.set_period(ended);
    standings.set_length(Schedule::Week);
    std::vector<Entry> players;
    for (const auto& [id, account] : world.Players.All()) {
        // Only accounts that still carry the ended week's count are listed, so the record has to
        // be made before they score in the new week.
        if (account.week_score_period() == ended) {
            players.push_back({account.week_score(), id, &account});
        }
    }
    const auto listed = players.begin() + std::min<std::ptrdiff_t>(KeptStandings, std::ssize(players));
    std::partial_sort(players.begin(), listed, players.end(),
                      [](const Entry& left, const Entry& right) { return left.IsAhead(right); });
    for (auto player = players.begin(); player != listed; ++player) {
        RankEntry& entry = *standings.add_players();
        entry.set_id(player->Id);
        entry.set_rank(static_cast<int>(player - players.begin()) + 1);
        entry.set_score(player->Value);
        entry.set_name(player->Player->player().name());
        entry.set_region(player->Player->player().region());
    }
    std::vector<std::pair<int, std::int64_t>> clans;
    for (const auto& [number, clan] : world.Records.Clans.All()) {
        // Unlike the players, clans without a count for the ended week are kept, with 0, and their
        // number is not limited. Ties go to the lower clan number.
        clans.emplace_back(clan.week() == ended ? clan.week_score() : 0, number);
    }
    std::ranges::sort(clans, [](const auto& left, const auto& right) {
        return left.first != right.first ? left.first > right.first : left.second < right.second;
    });
    for (const auto& [score, number] : clans) {
        const Clan& clan = *world.Records.Clans.Find(number);
        RankEntry& entry = *standings.add_clans();
        entry.set_id(number);
        // The entry has just been added, so the size is already its rank, from 1.
        entry.set_rank(standings.clans_size());
        entry.set_score(score);
        entry.set_name(clan.name());
        entry.set_tag(clan.tag());
        entry.set_icon(clan.icon());
        entry.set_lv(clan.lv());
        entry.set_region(clan.region());
        entry.set_members(clan.members_size());
    }
    world.Records.RankHistory.Add(key, standings);
}

} // namespace Server::Rankings
