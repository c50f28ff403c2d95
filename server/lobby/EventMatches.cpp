/*
 * Works out the event calendar, scores battles into the competition records and ranks players and
 * clans from them. Stages, parameters and seeded players' points are computed from the week, ids
 * and clock on each ask, while real players' points come from the stored record. `CountBattleFor`
 * edits that record, and the watches set by `KeepStandings` carry changes into
 * `WorldIndexes::Events`, which the ranking functions read. Seeded lists and clan sums in that
 * index are filled at the first ask and dropped when accounts, clans or points change, so the
 * watches must be in place for standings to stay true.
 */
#include "server/lobby/EventMatches.h"

#include "server/WorldClock.h"
#include "server/lobby/ClanBattles.h"
#include "server/records/ClanRecords.h"
#include "server/records/RecordKeys.h"
#include "server/world/Schedule.h"

#include <algorithm>
#include <numeric>

namespace Server::EventMatches {
namespace {

constexpr int StagesAWeek = Schedule::Week / StageCycle;
/// The types open in turn, a third of them at a time.
constexpr int StaggeredGroups = 3;

/// Points of a battle outside the kill race.
constexpr int PointsForWin = 20;
// A loss with 2 kills gives 6 + 2 * 3 = 12 points, a win with 4 kills 20 + 4 * 3 = 32.
constexpr int PointsForLoss = 6;
constexpr int PointsPerKill = 3;
/// The last row of `kill_mode_rank` gives the points of a ship sunk; those above, the points of each place.
constexpr int KillRowsOfPlaces = 8;

/// What a seeded player gains in each stage: nothing below the first, else his own amount up to the last.
constexpr std::uint64_t SeededRates = 40;
// Remainders 0 to 9 become 0, so a seeded player gains either nothing or 10 to 39 points a stage.
constexpr std::uint64_t SeededIdle = 10;

/// What each task row counts, by its id.
enum class Counted { Battles = 1, Wins, Kills };

// Scrambles the bits with wrapping unsigned arithmetic. The result hangs on the input alone, so
// seeded rates and weekly ships can be computed again instead of stored; changing a constant here
// would change them for past and running competitions too.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27U)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31U);
}

/// Its stages in order: its third of the six-hour cycles, or, for the clans, their battle windows of its kind.
std::vector<Stage> StagesOf(const Competition& competition) {
    std::vector<Stage> stages;
    if (competition.IsForClans()) {
        constexpr int DaysAWeek = Schedule::Week / Schedule::Day;
        // Days are counted from the same origin as weeks, so a week's days are the seven from Week
        // * 7. Windows of the other clan kind are passed over, which is why the numbers of
        // `Type::Clan` and `Type::LimitedClan` must equal `ClanBattles::Open` and
        // `ClanBattles::Limited`.
        for (std::int64_t day = competition.Week * DaysAWeek; day < (competition.Week + 1) * DaysAWeek; ++day) {
            const ClanBattles::Period window = ClanBattles::WindowOfDay(day);
            if (window.Type == static_cast<int>(competition.Kind)) {
                stages.push_back({window.Begin, window.End});
            }
        }
        return stages;
    }
    // Kinds 1, 2 and 3 fall in groups 0, 1 and 2, and kind 5 in group 1 again. Group 1 thus opens
    // two hours into each six-hour cycle and closes at the fourth hour, when group 2 opens.
    const int group = (static_cast<int>(competition.Kind) - 1) % StaggeredGroups;
    for (int stage = 0; stage < StagesAWeek; ++stage) {
        const std::int64_t opens =
            competition.StartsAt() + static_cast<std::int64_t>(stage) * StageCycle + group * StageOpen;
        stages.push_back({opens, opens + StageOpen});
    }
    return stages;
}

// As the stages are in order of opening, the count less one is the index of the latest begun, and
// the count itself is the index of the next to open.
int StagesBegun(const std::vector<Stage>& stages, std::int64_t now) {
    return static_cast<int>(std::ranges::count_if(stages, [&](const Stage& stage) { return stage.Opens <= now; }));
}

/// What the seeded player gains a stage in the competition of that number.
int SeededRateOf(std::int64_t competitionId, PlayerId player) {
    // Mixing in the competition's id gives the same player a different draw in each competition,
    // yet the same one at every ask within it.
    const std::uint64_t rate =
        Mix(static_cast<std::uint64_t>(player) * 1'000'003ULL + static_cast<std::uint64_t>(competitionId)) %
        SeededRates;
    return rate < SeededIdle ? 0 : static_cast<int>(rate);
}

/// The stages by which the seeded players' points have grown: those begun, up to the settlement.
int SeededStages(const Competition& competition) {
    // A stage counts in full from the moment it opens, so seeded points rise in jumps and not
    // during a stage.
    return StagesBegun(StagesOf(competition), std::min(WorldClock::Now(), competition.SettlesAt() - 1));
}

// An id may outlive its account in a record, so not being seeded is not enough: the account must
// still exist.
bool IsRealPlayer(const World& world, PlayerId player) {
    return !world.Indexes.Seeded.contains(player) && world.Players.Find(player) != nullptr;
}

const EventMatch* RecordOf(const World& world, const Competition& competition) {
    return world.Records.EventMatches.Find(competition.Id());
}

// Gives empty progress when there is no record or the player has no entry in it, so callers can
// read the counts without a check.
EventProgress ProgressOf(const World& world, const Competition& competition, PlayerId player) {
    if (const EventMatch* record = RecordOf(world, competition)) {
        if (const auto found = record->progress().find(player); found != record->progress().end()) {
            return found->second;
        }
    }
    return {};
}

// Rows with an id outside the three known ones count 0, so a new task row shows no progress until
// it gets a case here.
int CountOf(const EventProgress& progress, int taskId) {
    switch (static_cast<Counted>(taskId)) {
    case Counted::Battles:
        return progress.battles();
    case Counted::Wins:
        return progress.wins();
    case Counted::Kills:
        return progress.kills();
    }
    return 0;
}

// Conditions 1, 5 and 10 with progress 7 give 2. Callers use the result as the index of the next
// step, so a row's conditions must ascend.
int StepsReached(const Config::active_match_quest::Record& row, int progress) {
    return static_cast<int>(std::ranges::count_if(row.condition(), [&](int need) { return need <= progress; }));
}

// The order that all rankings share. `SeededInOrder`, `SeededBefore` and the filed keys of real
// players follow the same rule, and a change here alone would make a player's own rank disagree
// with the list.
bool StandsBefore(const Standing& left, const Standing& right) {
    return left.Points != right.Points ? left.Points > right.Points : left.Id < right.Id;
}

void NumberPlaces(std::vector<Standing>& standings) {
    for (int place = 0; place < std::ssize(standings); ++place) {
        standings[place].Rank = place + 1;
    }
}

int PointsOfBattle(const Tables& tables, const Competition& competition, const BattlePlan& plan,
                   const Msg::GameOver& result, const Msg::BattleRecord& record) {
    if (competition.Kind == Type::OneShipKillRace && plan.Mode == Mode::FreeForAll) {
        const auto& rows = tables.Get<Config::kill_mode_rank>()->records();
        // In the kill race the record's score is read as the finishing place, held within 1 to 8.
        // Third place with 4 kills gets the score of row index 2 plus 4 times that of row index 8;
        // rows that the table lacks add 0.
        const int place = std::clamp(static_cast<int>(record.score()), 1, KillRowsOfPlaces);
        const int perKill = rows.size() > KillRowsOfPlaces ? rows.at(KillRowsOfPlaces).score() : 0;
        const int forPlace = place <= rows.size() ? rows.at(place - 1).score() : 0;
        return forPlace + perKill * record.kills();
    }
    // A winning team of 0 means that nobody won, so even a record with team 0 gets the points of a
    // loss.
    const bool won = result.winteam() != 0 && record.teamid() == result.winteam();
    return (won ? PointsForWin : PointsForLoss) + PointsPerKill * record.kills();
}

} // namespace

std::int64_t Competition::Id() const {
    return RecordKeys::EventMatchOf(static_cast<int>(Kind), Week);
}

std::int64_t Competition::StartsAt() const {
    return Schedule::StartOf(Week, Schedule::Week);
}

std::int64_t Competition::SettlesAt() const {
    return Schedule::StartOf(Week + 1, Schedule::Week);
}

// The moment of settlement is already claimable; the moment exactly two days later no longer is.
bool Competition::IsClaimable(std::int64_t now) const {
    return SettlesAt() <= now && now < SettlesAt() + ClaimSeconds;
}

std::vector<Type> TypesOffered() {
    return {Type::OneShip, Type::TopLevel, Type::Fleet, Type::Clan, Type::OneShipKillRace, Type::LimitedClan};
}

std::optional<Competition> Find(const World&, std::int64_t id) {
    // The id of type 0 in week 1 is the distance between two weeks, so the remainder by it is the
    // type and the quotient the week.
    constexpr std::int64_t TypesPerWeek = RecordKeys::EventMatchOf(0, 1);
    const Competition competition{static_cast<Type>(id % TypesPerWeek), id / TypesPerWeek};
    const auto offered = TypesOffered();
    const bool isOffered = std::ranges::find(offered, competition.Kind) != offered.end();
    // Weeks already past are still found, since their rewards and standings are asked for after
    // settlement; only those yet to start are refused.
    if (id <= 0 || !isOffered || competition.StartsAt() > WorldClock::Now()) {
        return std::nullopt;
    }
    return competition;
}

std::optional<Competition> Current(const World& world, int type) {
    return Find(world, RecordKeys::EventMatchOf(type, Schedule::CurrentPeriod(Schedule::Week)));
}

int ParamOf(const World& world, const Competition& competition) {
    const auto week = static_cast<std::uint64_t>(competition.Week);
    switch (competition.Kind) {
    case Type::OneShip:
    case Type::OneShipKillRace: {
        const auto& ships = world.Data.Get<Config::ships>()->records();
        // Kinds are below 8, so week * 8 + kind is different for each pair: week 100 gives 801 for
        // kind 1 and 805 for kind 5. The pick also hangs on the number and order of the ship rows,
        // so changing the table can change the ship of a running week. The table must have a row.
        const std::uint64_t pick = Mix(week * 8 + static_cast<std::uint64_t>(competition.Kind)) % ships.size();
        return ships.at(static_cast<int>(pick)).id();
    }
    case Type::Fleet: {
        // Starting from 1 keeps the divisor below above 0 even with no ships. With a best quality
        // of 5, week 103 gives 103 % 5 + 1 = 4, and the next week 5.
        int best = 1;
        for (const auto& ship : world.Data.Get<Config::ships>()->records()) {
            best = std::max(best, ship.quality());
        }
        return static_cast<int>(week % static_cast<std::uint64_t>(best)) + 1;
    }
    default:
        return 0;
    }
}

std::optional<Stage> RunningStage(const Competition& competition, std::int64_t now) {
    const std::vector<Stage> stages = StagesOf(competition);
    const int begun = StagesBegun(stages, now);
    // Only the latest begun stage can still be open, as stages of one competition don't overlap.
    // The closing moment itself is already outside.
    if (begun == 0 || now >= stages.at(begun - 1).Closes) {
        return std::nullopt;
    }
    return stages.at(begun - 1);
}

std::int64_t NextOpening(const Competition& competition, std::int64_t now) {
    const std::vector<Stage> stages = StagesOf(competition);
    const int begun = StagesBegun(stages, now);
    return begun < std::ssize(stages) ? stages.at(begun).Opens : competition.SettlesAt();
}

std::int64_t LastClose(const Competition& competition, std::int64_t now) {
    const std::vector<Stage> stages = StagesOf(competition);
    // The latest begun stage may still be running, in which case the one before it is the last
    // that closed.
    for (int stage = StagesBegun(stages, now) - 1; stage >= 0; --stage) {
        if (stages.at(stage).Closes <= now) {
            return stages.at(stage).Closes;
        }
    }
    return competition.StartsAt();
}

int PointsOf(const World& world, const Competition& competition, PlayerId player) {
    const Account* account = world.Players.Find(player);
    if (account == nullptr) {
        return 0;
    }
    if (account->seeded()) {
        // Nothing is stored for seeded players: a rate of 25 after 8 begun stages is 200 points.
        return SeededRateOf(competition.Id(), player) * SeededStages(competition);
    }
    const EventMatch* record = RecordOf(world, competition);
    if (record == nullptr) {
        return 0;
    }
    const auto found = record->player_scores().find(player);
    return found != record->player_scores().end() ? found->second : 0;
}

namespace {

// Makes an empty order for a competition not asked about before. The index is filled even through
// a const `World`, so functions that look like plain reads may change it.
EventOrder& OrderOf(const World& world, const Competition& competition) {
    return world.Indexes.Events[competition.Id()];
}

/// The seeded players by their rate in it, built at its first ask.
const std::map<int, std::vector<PlayerId>>& SeededByRate(const World& world, const Competition& competition) {
    EventOrder& order = OrderOf(world, competition);
    // The flag tells a list not yet built from one that is empty because no seeded player has a
    // rate.
    if (!order.HasSeeded) {
        // Each rate's list takes the order in which `Seeded` is walked. That must be by ascending
        // id, as the binary search in `SeededBefore` and the tie order in `SeededInOrder` rest on
        // it.
        for (const PlayerId player : world.Indexes.Seeded) {
            if (const int rate = SeededRateOf(competition.Id(), player); rate > 0) {
                order.SeededByRate[rate].push_back(player);
            }
        }
        order.HasSeeded = true;
    }
    return order.SeededByRate;
}

/// The seeded players with points, in the order of the standings: each rate gives its players points of their own, so
/// the groups from the highest rate, each lowest id first, are in that order already.
class SeededInOrder {
public:
    // With no stage begun every seeded player has 0 points, so the walk starts at its end and
    // yields nobody. The iterators point into the index's map, which must stay unchanged while
    // this object is in use.
    SeededInOrder(const std::map<int, std::vector<PlayerId>>& byRate, int stages)
        : group(stages > 0 ? byRate.rbegin() : byRate.rend()), end(byRate.rend()), stages(stages) {}

    // Only looks at the front player; `Pass` moves on. `TopPlayers` can so compare him with
    // several real players before taking him.
    std::optional<Standing> Next() const {
        if (group == end) {
            return std::nullopt;
        }
        return Standing{group->second.at(inGroup), group->first * stages};
    }

    // Call it only after `Next` has given a player, since it reads the current group. Groups are
    // never empty, because a rate enters the map together with its first player.
    void Pass() {
        if (++inGroup == group->second.size()) {
            ++group;
            inGroup = 0;
        }
    }

private:
    std::map<int, std::vector<PlayerId>>::const_reverse_iterator group;
    std::map<int, std::vector<PlayerId>>::const_reverse_iterator end;
    int stages = 0;
    std::size_t inGroup = 0;
};

/// How many seeded players stand before one of these points and that id.
std::int64_t SeededBefore(const World& world, const Competition& competition, std::int64_t points, PlayerId player) {
    // With 5 stages, 100 points and id 7, all players of rate 21 and above stand before, and of
    // rate 20 only those with an id below 7. A seeded player is therefore not counted before
    // himself.
    const int stages = SeededStages(competition);
    std::int64_t before = 0;
    for (const auto& [rate, players] : SeededByRate(world, competition)) {
        const std::int64_t theirs = static_cast<std::int64_t>(rate) * stages;
        if (theirs > points) {
            before += std::ssize(players);
        } else if (theirs == points) {
            before += std::ranges::lower_bound(players, player) - players.begin();
        }
    }
    return before;
}

const EventOrder::ClanSums& SumsOf(const World& world, const Competition& competition, const Clan& clan,
                                   std::int64_t number) {
    EventOrder& order = OrderOf(world, competition);
    if (const auto found = order.Clans.find(number); found != order.Clans.end()) {
        return found->second;
    }
    // Seeded rates and real points are summed apart because seeded points grow with time while no
    // record changes. Keeping the rates lets the cached sum stay right as stages open. Members
    // without an account add nothing.
    EventOrder::ClanSums sums;
    const EventMatch* record = RecordOf(world, competition);
    for (const ClanMember& member : clan.members()) {
        const PlayerId player = member.player();
        if (world.Indexes.Seeded.contains(player)) {
            sums.SeededRates += SeededRateOf(competition.Id(), player);
        } else if (record != nullptr && world.Players.Find(player) != nullptr) {
            const auto scored = record->player_scores().find(player);
            sums.Points += scored != record->player_scores().end() ? scored->second : 0;
        }
    }
    return order.Clans.emplace(number, sums).first->second;
}

/// `stages` as `SeededStages` gives them, which a ranking of every clan asks once.
std::int64_t ClanPointsOf(const World& world, const Competition& competition, const Clan& clan, std::int64_t number,
                          int stages) {
    const EventOrder::ClanSums& sums = SumsOf(world, competition, clan, number);
    // Seeded members of rates 12 and 30 with 75 real points make 42 * 10 + 75 = 495 after 10
    // stages.
    return sums.SeededRates * stages + sums.Points;
}

/// Files the real players' points of the competition's record, and forgets the sums of the clans whose members' points
/// changed. A battle changes a few players' points, and only they cost more than a lookup.
void FileRecord(World& world, std::int64_t id, const EventMatch* record) {
    EventOrder& order = world.Indexes.Events[id];
    const auto file = [&](PlayerId player, int points) {
        const std::optional<RankedOrder::Key> filed = order.Points.KeyOf(player);
        // Leaves when the index already says the same: the same points filed, or no points and
        // nothing filed. Without this each battle would drop the clan sums of everyone in the
        // record.
        if (points > 0 ? filed == RankedOrder::Key{-points, 0} : !filed) {
            return;
        }
        const bool counts = points > 0 && IsRealPlayer(world, player);
        // Points are filed negated, so the ascending order puts the highest first. The second part
        // of the key stays 0, which leaves ties to the id.
        order.Points.Set(player, counts ? std::optional(RankedOrder::Key{-points, 0}) : std::nullopt);
        for (const std::int64_t clan : world.Records.ClansWithMember(player)) {
            order.Clans.erase(clan);
        }
    };
    // Counts the record's players who are filed. If that equals the number of entries, nobody is
    // filed who has left the record, and the search through all entries is spared.
    std::size_t listed = 0;
    if (record != nullptr) {
        for (const auto& [player, points] : record->player_scores()) {
            file(player, points);
            listed += order.Points.KeyOf(player) ? 1 : 0;
        }
    }
    // Only an undone battle takes a player out of a record.
    if (listed != order.Points.Entries().size()) {
        // The ids are gathered first because filing 0 points removes entries from the very list
        // being walked.
        std::vector<PlayerId> gone;
        for (const RankedOrder::Entry& entry : order.Points.Entries()) {
            if (record == nullptr || !record->player_scores().contains(entry.Id)) {
                gone.push_back(entry.Id);
            }
        }
        for (const PlayerId player : gone) {
            file(player, 0);
        }
    }
}

} // namespace

// The watches keep references to the world and its indexes, so the world must stay where it is for
// as long as they can be called.
void KeepStandings(World& world) {
    WorldIndexes& indexes = world.Indexes;
    world.Players.Watch([&indexes](PlayerId id, const Account* account) {
        const bool seeded = account != nullptr && account->seeded();
        // Most account changes leave the seeded mark as it was, and returning here saves the
        // caches. A removed account counts as not seeded, so it leaves the set.
        if (seeded == indexes.Seeded.contains(id)) {
            return;
        }
        if (seeded) {
            indexes.Seeded.insert(id);
        } else {
            indexes.Seeded.erase(id);
        }
        // The seeded set is shared by all competitions, so each one's list and clan sums are
        // dropped and built again at the next ask. Filed real points are left as they are.
        for (auto& [competition, order] : indexes.Events) {
            order.SeededByRate.clear();
            order.HasSeeded = false;
            order.Clans.clear();
        }
    });
    world.Records.EventMatches.Watch(
        [&world](std::int64_t id, const EventMatch* record) { FileRecord(world, id, record); });
    // A change of members alters a clan's sum in every competition, so it is forgotten in each.
    world.Records.Clans.Watch([&indexes](std::int64_t number, const Clan*) {
        for (auto& [competition, order] : indexes.Events) {
            order.Clans.erase(number);
        }
    });
}

Standing PlayerStandingOf(const World& world, const Competition& competition, PlayerId player) {
    const int points = PointsOf(world, competition, player);
    if (points <= 0) {
        return {player, 0, Unranked};
    }
    // Real and seeded players are ranked in separate orders, so the place is the sum of those
    // ahead in both, plus one: 3 real and 12 seeded ahead make place 16.
    const std::int64_t before = OrderOf(world, competition).Points.CountBefore({-points, 0}, player) +
                                SeededBefore(world, competition, points, player);
    return {player, points, static_cast<int>(before) + 1};
}

Standing ClanStandingOf(const World& world, const Competition& competition, std::int64_t number) {
    const int stages = SeededStages(competition);
    const Clan* own = world.Records.Clans.Find(number);
    const std::int64_t points = own != nullptr ? ClanPointsOf(world, competition, *own, number, stages) : 0;
    if (points <= 0) {
        return {number, 0, Unranked};
    }
    // Clans have no filed order, as their seeded points shift with every stage. Each ask walks all
    // clans, mostly at the cost of a lookup of the cached sum.
    int before = 0;
    for (const auto& [other, clan] : world.Records.Clans.All()) {
        const std::int64_t theirs = ClanPointsOf(world, competition, clan, other, stages);
        before += theirs > points || (theirs == points && other < number) ? 1 : 0;
    }
    return {number, static_cast<int>(points), before + 1};
}

std::vector<Standing> TopPlayers(const World& world, const Competition& competition, int count) {
    SeededInOrder seeded(SeededByRate(world, competition), SeededStages(competition));
    const std::vector<RankedOrder::Entry>& real = OrderOf(world, competition).Points.Entries();
    auto nextReal = real.begin();
    std::vector<Standing> top;
    // Merges two lists that are each in order already, taking the better front each time, so the
    // cost follows `count` and not the number of players. It ends early when both run out.
    while (std::ssize(top) < count) {
        const std::optional<Standing> fromSeeded = seeded.Next();
        const std::optional<Standing> fromReal =
            nextReal != real.end() ? std::optional(Standing{nextReal->Id, static_cast<int>(-nextReal->Order.first)})
                                   : std::nullopt;
        if (fromReal && (!fromSeeded || StandsBefore(*fromReal, *fromSeeded))) {
            top.push_back(*fromReal);
            ++nextReal;
        } else if (fromSeeded) {
            top.push_back(*fromSeeded);
            seeded.Pass();
        } else {
            break;
        }
    }
    NumberPlaces(top);
    return top;
}

std::vector<Standing> TopClans(const World& world, const Competition& competition, int count) {
    const int stages = SeededStages(competition);
    std::vector<Standing> standings;
    for (const auto& [number, clan] : world.Records.Clans.All()) {
        if (const std::int64_t points = ClanPointsOf(world, competition, clan, number, stages); points > 0) {
            standings.push_back({number, static_cast<int>(points)});
        }
    }
    // Only the first `count` places are sorted and the rest cut off; the bound is held to the
    // list's size when fewer clans have points.
    const auto last = standings.begin() + std::min<std::ptrdiff_t>(count, std::ssize(standings));
    std::ranges::partial_sort(standings, last, StandsBefore);
    standings.erase(last, standings.end());
    NumberPlaces(standings);
    return standings;
}

Standing OwnStanding(const World& world, const Competition& competition, PlayerId player) {
    if (!competition.IsForClans()) {
        return PlayerStandingOf(world, competition, player);
    }
    const std::int64_t clan = ClanRecords::NumberOfPlayer(world.Records, player);
    // Clan number 0 stands for a player without a clan.
    if (clan == 0) {
        return {0, 0, Unranked};
    }
    return ClanStandingOf(world, competition, clan);
}

int RankRewardOf(const Tables& tables, const Competition& competition, const Standing& standing) {
    // Must come before the brackets: an unranked standing has rank 0, which would otherwise fit
    // the first one.
    if (standing.Points <= 0) {
        return 0;
    }
    const int bracketType = competition.IsForClans() ? 2 : 1;
    // The first fitting row wins, so the rows of a type must go from the best bracket down. With
    // bounds 1, 10 and 50, rank 7 gets the gems of the row with 10.
    for (const auto& row : tables.Get<Config::active_match>()->records()) {
        if (row.type() == bracketType && standing.Rank <= row.rewards_ranking()) {
            return row.rewards_gem();
        }
    }
    return 0;
}

void CountBattle(World& world, const BattlePlan& plan, const Msg::GameOver& result, const Msg::BattleRecord& record) {
    CountBattleFor(world, plan.EventMatchId, plan, result, record);
}

void CountClanBattle(World& world, std::int64_t roomOpenedAt, const BattlePlan& plan, const Msg::GameOver& result,
                     const Msg::BattleRecord& record) {
    // The room's opening time decides, so a battle that ends after the window still counts in its
    // match. A room opened outside any window counts nowhere.
    if (const std::optional<ClanBattles::Period> window = ClanBattles::At(roomOpenedAt)) {
        const std::int64_t week = Schedule::PeriodOf(window->Begin, Schedule::Week);
        CountBattleFor(world, RecordKeys::EventMatchOf(window->Type, week), plan, result, record);
    }
}

void CountBattleFor(World& world, std::int64_t matchId, const BattlePlan& plan, const Msg::GameOver& result,
                    const Msg::BattleRecord& record) {
    const std::optional<Competition> competition = Find(world, matchId);
    // A battle that ends after settlement is dropped, so that standings and rewards no longer move
    // once they can be claimed.
    if (!competition || competition->SettlesAt() <= WorldClock::Now()) {
        return;
    }
    const int points = PointsOfBattle(world.Data, *competition, plan, result, record);
    const bool won = result.winteam() != 0 && record.teamid() == result.winteam();
    // Changing the record through the store lets the watch from `KeepStandings` refile the points.
    // Map entries that are missing start at zero, so a player's first battle needs no setup.
    world.Records.EventMatches.Edit(competition->Id(), [&](EventMatch& match) {
        match.set_event(static_cast<int>(competition->Kind));
        match.set_period(competition->Week);
        (*match.mutable_player_scores())[record.playerid()] += points;
        EventProgress& progress = (*match.mutable_progress())[record.playerid()];
        progress.set_battles(progress.battles() + 1);
        progress.set_wins(progress.wins() + (won ? 1 : 0));
        progress.set_kills(progress.kills() + record.kills());
    });
}

int TaskGoldOf(const World& world, const Competition& competition, PlayerId player) {
    const EventProgress progress = ProgressOf(world, competition, player);
    int gold = 0;
    for (const auto& row : world.Data.Get<Config::active_match_quest>()->records()) {
        const int reached = StepsReached(row, CountOf(progress, row.id()));
        // Adds up the gold of all steps reached: steps of 10, 20 and 30 gold with two reached give
        // 30. Steps beyond the reward list pay nothing. Settlement and earlier claims play no part
        // here.
        for (int step = 0; step < reached && step < row.rewards_gold_size(); ++step) {
            gold += row.rewards_gold(step);
        }
    }
    return gold;
}

Msg::ActiveMatchInfo InfoOf(const World& world, const Competition& competition, PlayerId player) {
    const std::int64_t now = WorldClock::Now();
    Msg::ActiveMatchInfo info;
    info.set_matchid(competition.Id());
    info.set_type(static_cast<int>(competition.Kind));
    info.set_param(ParamOf(world, competition));
    // The ends that have passed go as they are, at or below 0, so that the client sees them passed.
    const std::optional<Stage> stage = RunningStage(competition, now);
    // Seconds left while a stage runs; otherwise 0 or the negative time since the last close, so
    // the sign alone tells the two apart.
    info.set_curendtime(stage ? stage->Closes - now : std::min<std::int64_t>(0, LastClose(competition, now) - now));
    info.set_nextbegintime(WorldClock::SecondsUntil(NextOpening(competition, now)));
    info.set_settlementtime(competition.SettlesAt() - now);
    const Standing own = OwnStanding(world, competition, player);
    info.set_selfrank(own.Rank);
    info.set_selfpoint(own.Points);

    const EventProgress progress = ProgressOf(world, competition, player);
    info.set_shipids(progress.ship_ids());
    info.set_captainids(progress.captain_ids());
    const bool settled = competition.SettlesAt() <= now;
    for (const auto& row : world.Data.Get<Config::active_match_quest>()->records()) {
        // A row without conditions has no step to show, and the index of its last step below would
        // be -1.
        if (row.condition().empty()) {
            continue;
        }
        const int count = CountOf(progress, row.id());
        const int reached = StepsReached(row, count);
        Msg::ActiveMatchTask& task = *info.add_tasklist();
        task.set_cfgid(row.id());
        task.set_progress(count);
        // With conditions 1, 5 and 10 and progress 7, a settled competition shows condition 5 with
        // the gold of the first two steps together, the same sum as in `TaskGoldOf`.
        if (settled && reached > 0) {
            // What the claim pays: every step reached.
            task.set_condition(row.condition(reached - 1));
            task.set_rewardgold(std::accumulate(row.rewards_gold().begin(),
                                                row.rewards_gold().begin() + std::min(reached, row.rewards_gold_size()),
                                                0));
        } else {
            // Otherwise the next step is shown with its own gold, here condition 10. Once all are
            // reached, the last one stays.
            const int step = std::min(reached, row.condition_size() - 1);
            task.set_condition(row.condition(step));
            task.set_rewardgold(step < row.rewards_gold_size() ? row.rewards_gold(step) : 0);
        }
    }
    return info;
}

} // namespace Server::EventMatches
