/*
 * Counts the runs of the final mode, keeps each account's best level by ship, ranks the players
 * and pays the weekly rewards. NoteLevel writes the records into the account's progress; the
 * watcher that KeepRanking sets carries them into one ranking for each ship and one for any ship.
 * The requests and Describe read only those rankings, so KeepRanking has to run first, or nobody
 * has a rank. ClaimOf decides what a reward's state is, for the screens and for the payment alike.
 */
#include "server/lobby/requests/FinalMode.h"

#include "engine/core/time/DateTime.h"
#include "rules/ChapterRewards.h"
#include "server/WorldClock.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

namespace Server {
namespace {

using namespace Schedule;

// It shares the map with the ship ids, so no ship may have the id 0.
constexpr int AnyShip = 0;
constexpr int ListedRanks = 100;
constexpr int RankReward = 1;
constexpr int BestPlayerReward = 2;

/// The rank reward's state goes by these numbers, and the best player's by one more.
enum class Claim { Unearned, NotYetDue, Due };

using Key = RankedOrder::Key;

// The smaller key is the better one: the level is negated, and of equal levels the earlier comes
// first. Level 12 made at 500 gives {-12, 500}, which stands before {-12, 900} and {-11, 100}.
Key KeyOf(const FinalModeRecord& record) {
    return {-record.level(), record.made_at()};
}

/// The player's best of each ship, and of any ship under `AnyShip`.
std::map<int, Key> BestsOf(const Account& account) {
    std::map<int, Key> bests;
    const auto note = [&](int ship, Key key) {
        // The first key of a ship goes in as it is; emplace leaves a key that is already there,
        // and the smaller of the two then stays. Level 8 with ship 3 and level 10 with ship 5 give
        // three entries: 10 under 0, 8 under 3 and 10 under 5.
        const auto [found, added] = bests.emplace(ship, key);
        if (!added) {
            found->second = std::min(found->second, key);
        }
    };
    for (const FinalModeRecord& record : account.chapters().final_records()) {
        note(AnyShip, KeyOf(record));
        if (record.ship() != AnyShip) {
            note(record.ship(), KeyOf(record));
        }
    }
    return bests;
}

// Null for a ship that has no ranking, which RankIn takes as no rank.
const RankedOrder* RankingOf(const World& world, int ship) {
    const auto found = world.Indexes.FinalModeRanks.find(ship);
    return found != world.Indexes.FinalModeRanks.end() ? &found->second : nullptr;
}

/// From 1, or 0 for one who has no record.
int RankIn(const RankedOrder* ranking, PlayerId player) {
    const std::optional<Key> key = ranking != nullptr ? ranking->KeyOf(player) : std::nullopt;
    // The rank is the number of entries ahead plus one: with three ahead it is 4.
    return key ? static_cast<int>(ranking->CountBefore(*key, player)) + 1 : 0;
}

int OwnRank(const Caller& caller) {
    return RankIn(RankingOf(caller.Game, AnyShip), caller.Player().id());
}

/// Each reward is paid once a week, from the week after a player's first record.
Claim ClaimOf(const Caller& caller, int reward) {
    const ChapterProgress& progress = caller.Me.chapters();
    const int rank = OwnRank(caller);
    // The rank reward is earned by any rank that the tables give gems for, the best player's by
    // rank 1 alone. A player without a record has rank 0 and so never passes as the best.
    if (reward == RankReward ? ChapterRewards::EarnedGems(caller.Game.Data, rank) == 0 : rank != 1) {
        return Claim::Unearned;
    }
    const auto paidAt = reward == RankReward ? progress.rank_reward_at() : progress.best_player_reward_at();
    // The later of the last payment and the first record must lie in an earlier week. With a first
    // record in week 100 and no payment, the reward is due from week 101; once paid in 101, it is
    // due again in 102.
    const bool due = PeriodOf(std::max(paidAt, progress.first_final_record_at()), Week) < CurrentPeriod(Week);
    return due ? Claim::Due : Claim::NotYetDue;
}

Msg::Player4PveRank RowOf(const Msg::Player& player) {
    Msg::Player4PveRank row;
    row.set_id(player.id());
    row.set_name(player.name());
    row.set_score(player.score());
    row.set_region(player.region());
    return row;
}

void SendRanking(const Caller& caller, const Msg::GetPveFMRankR& request, Msg::GetPveFMRankA& answer) {
    const bool known = FindById(caller.Me.ships(), request.shipid()) != nullptr;
    // A ship that the player does not have is replaced by the one he sails now. The answer names
    // the ship that was used, and the ranking below is looked up by it.
    answer.set_shipid(known ? request.shipid() : caller.Player().nowship());
    *answer.mutable_selfinfo() = RowOf(caller.Player());
    const RankedOrder* ranking = RankingOf(caller.Game, answer.shipid());
    // The player's own row is already filled in, without a rank, so the answer is usable even if
    // the ship has no ranking.
    if (ranking == nullptr) {
        return;
    }
    const auto rowAt = [&](int rank, const RankedOrder::Entry& entry) {
        Msg::Player4PveRank row = RowOf(caller.Game.Players.Find(entry.Id)->player());
        row.set_rank(rank);
        // The key holds the level negated, so it is turned back here.
        row.set_level(static_cast<int>(-entry.Order.first));
        row.set_recordtime(DateTime::FromUnixSeconds(entry.Order.second).Local().Format("yyyy-MM-dd"));
        return row;
    };
    const auto& entries = ranking->Entries();
    for (int place = 0; place < std::min<int>(ListedRanks, std::ssize(entries)); ++place) {
        *answer.add_players() = rowAt(place + 1, entries.at(place));
    }
    const PlayerId me = caller.Player().id();
    // The rank is also the place in the entries, counted from 1. The own row is therefore found
    // directly, even for a player behind the listed hundred.
    if (const int rank = RankIn(ranking, me); rank != 0) {
        *answer.mutable_selfinfo() = rowAt(rank, entries.at(rank - 1));
    }
}

void SendRewardStates(const Caller& caller, const Msg::GetPveFMRewardInfoR&, Msg::GetPveFMRewardInfoA& answer) {
    answer.set_finalmodeselfrank(OwnRank(caller));
    answer.set_finalmoderankrewardstate(static_cast<int>(ClaimOf(caller, RankReward)));
    // For the best player's reward the states go out as 1, 2 and 3, where the rank reward has 0, 1
    // and 2.
    answer.set_finalmodebesterrewardstate(static_cast<int>(ClaimOf(caller, BestPlayerReward)) + 1);
}

void PayReward(const Caller& caller, const Msg::ReceivePveFMRewardR& request, Msg::ReceivePveFMRewardA& answer) {
    const int reward = request.rewardtype();
    // The type must be checked before ClaimOf, which takes any number other than RankReward for
    // the best player's reward.
    if ((reward != RankReward && reward != BestPlayerReward) || ClaimOf(caller, reward) != Claim::Due) {
        answer.set_rlt(Msg::ReceivePveFMRewardA::NotFinish_Err);
        return;
    }
    const Tables& tables = caller.Game.Data;
    int gems = 0;
    if (reward == RankReward) {
        // The gems follow the rank held at the time of the claim, not the one at the end of the
        // last week.
        gems = ChapterRewards::EarnedGems(tables, OwnRank(caller));
        // This time is what ClaimOf reads, so the reward is not due again before the next week.
        caller.Me.mutable_chapters()->set_rank_reward_at(WorldClock::Now());
    } else {
        gems = tables.Settings<Config::pve_config>()->f_mode_bester_reward();
        caller.Me.mutable_chapters()->set_best_player_reward_at(WorldClock::Now());
    }
    Wallet(caller).Grant(Reward::Of(Currency::Gems, gems));
    answer.set_rlt(Msg::ReceivePveFMRewardA::Success);
}

} // namespace

int FinalMode::SecondsUntilOpen(const ChapterProgress& progress) {
    // An opening time that has passed, or was never set, gives 0, and the wait is never told as
    // longer than a day.
    return static_cast<int>(std::clamp<std::int64_t>(progress.final_mode_open_at() - WorldClock::Now(), 0, Day));
}

void FinalMode::NoteRun(const Tables& tables, ChapterProgress& progress) {
    const auto today = CurrentPeriod(Day);
    // The count belongs to the day noted beside it, so the first run of another day starts it at 1
    // without a reset. The old day must be compared before it is overwritten below.
    progress.set_final_runs(progress.final_runs_day() == today ? progress.final_runs() + 1 : 1);
    progress.set_final_runs_day(static_cast<int>(today));
    // The run that uses up the allowance closes the mode until the day ends: with three runs a
    // day, the third does.
    if (progress.final_runs() >= tables.Settings<Config::pve_config>()->f_mode_times()) {
        progress.set_final_mode_open_at(WorldClock::Now() + SecondsLeftOf(Day));
    }
}

void FinalMode::NoteLevel(ChapterProgress& progress, int ship, int level) {
    auto& records = *progress.mutable_final_records();
    // Must be asked before a record is added. The time is set while there are none, and ClaimOf
    // counts the first week from it.
    if (records.empty()) {
        progress.set_first_final_record_at(WorldClock::Now());
    }
    const auto found = std::find_if(records.begin(), records.end(), [&](auto& it) { return it.ship() == ship; });
    FinalModeRecord& record = found != records.end() ? *found : *records.Add();
    // A new record has level 0, so any level above that fills it. An equal level changes nothing:
    // the earlier time stays, and with it the better place among equals.
    if (level > record.level()) {
        record.set_ship(ship);
        record.set_level(level);
        record.set_made_at(WorldClock::Now());
    }
}

void FinalMode::Describe(const Caller& caller, Msg::GetPveInfoA& info) {
    info.set_nextcanplayfinaltime(SecondsUntilOpen(caller.Me.chapters()));
    info.set_iscanplayfinal(info.nextcanplayfinaltime() == 0);
    info.set_pveselfrank(OwnRank(caller));
    info.set_fmrewardselfrank(info.pveselfrank());
    info.set_hasfmrankreward(ClaimOf(caller, RankReward) == Claim::Due);
    info.set_hasfmbesterreward(ClaimOf(caller, BestPlayerReward) == Claim::Due);

    Msg::PveFinalModeBester& best = *info.mutable_bester();
    const RankedOrder* ranking = RankingOf(caller.Game, AnyShip);
    // A ranking can be there and yet be empty, once the watcher has taken its last player out, so
    // front needs both checks.
    if (ranking != nullptr && !ranking->Entries().empty()) {
        const RankedOrder::Entry& first = ranking->Entries().front();
        const Msg::Player& bester = caller.Game.Players.Find(first.Id)->player();
        best.set_playerid(bester.id());
        best.set_name(bester.name());
        best.set_bestlevel(static_cast<int>(-first.Order.first));
    }
}

void FinalMode::KeepRanking(World& world) {
    std::map<int, RankedOrder>& rankings = world.Indexes.FinalModeRanks;
    // Filed one by one, the records of a large world would each move the entries behind them: the stored ones are
    // filed with one sort of each ranking, and the watcher, told of each again, finds them in place.
    std::map<int, std::vector<RankedOrder::Entry>> stored;
    for (const auto& [id, account] : world.Players.All()) {
        for (const auto& [ship, key] : BestsOf(account)) {
            stored[ship].push_back({key, id});
        }
    }
    for (auto& [ship, entries] : stored) {
        rankings[ship].Refill(std::move(entries));
    }
    // The watcher holds a reference to the rankings in the world's indexes, so that map must stay
    // in place for as long as accounts are watched.
    world.Players.Watch([&rankings](PlayerId id, const Account* account) {
        // A null account has no bests, so the loop below takes the player out of every ranking.
        const std::map<int, Key> bests = account != nullptr ? BestsOf(*account) : std::map<int, Key>();
        for (auto& [ship, ranking] : rankings) {
            if (!bests.contains(ship)) {
                ranking.Set(id, std::nullopt);
            }
        }
        for (const auto& [ship, key] : bests) {
            // The index operator makes the ranking when a ship gets its first record.
            rankings[ship].Set(id, key);
        }
    });
}

void AddFinalModeRequests(Router& router) {
    router.Add(SendRanking);
    router.Add(SendRewardStates);
    router.Add(PayReward);
}

} // namespace Server
