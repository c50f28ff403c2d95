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

constexpr int AnyShip = 0;
constexpr int ListedRanks = 100;
constexpr int RankReward = 1;
constexpr int BestPlayerReward = 2;

/// The rank reward's state goes by these numbers, and the best player's by one more.
enum class Claim { Unearned, NotYetDue, Due };

struct Standing {
    const Account* Owner;
    const FinalModeRecord* Record;
};

/// Each player's best, the highest level first and of those the earliest.
std::vector<Standing> Ranking(const Accounts& players, int ship) {
    std::vector<Standing> all;
    for (const auto& [id, account] : players.All()) {
        for (const FinalModeRecord& record : account.chapters().final_records()) {
            if (ship == AnyShip || record.ship() == ship) {
                all.push_back({&account, &record});
            }
        }
    }
    std::ranges::stable_sort(all, {},
                             [](const Standing& it) { return std::pair(-it.Record->level(), it.Record->made_at()); });
    std::set<const Account*> listed;
    std::erase_if(all, [&](const Standing& standing) { return !listed.insert(standing.Owner).second; });
    return all;
}

int OwnRank(const Caller& caller) {
    const auto ranking = Ranking(caller.Game.Players, AnyShip);
    const auto own = std::ranges::find(ranking, caller.Player().id(), [](auto& it) { return it.Owner->player().id(); });
    return own != ranking.end() ? static_cast<int>(own - ranking.begin()) + 1 : 0;
}

/// Each reward is paid once a week, from the week after a player's first record.
Claim ClaimOf(const Caller& caller, int reward) {
    const ChapterProgress& progress = caller.Me.chapters();
    const int rank = OwnRank(caller);
    if (reward == RankReward ? ChapterRewards::EarnedGems(caller.Game.Data, rank) == 0 : rank != 1) {
        return Claim::Unearned;
    }
    const auto paidAt = reward == RankReward ? progress.rank_reward_at() : progress.best_player_reward_at();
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
    answer.set_shipid(known ? request.shipid() : caller.Player().nowship());
    *answer.mutable_selfinfo() = RowOf(caller.Player());
    int rank = 0;
    for (const auto& [owner, record] : Ranking(caller.Game.Players, answer.shipid())) {
        Msg::Player4PveRank row = RowOf(owner->player());
        row.set_rank(++rank);
        row.set_level(record->level());
        row.set_recordtime(DateTime::FromUnixSeconds(record->made_at()).Local().Format("yyyy-MM-dd"));
        if (row.id() == caller.Player().id()) {
            *answer.mutable_selfinfo() = row;
        }
        if (rank <= ListedRanks) {
            *answer.add_players() = row;
        }
    }
}

void SendRewardStates(const Caller& caller, const Msg::GetPveFMRewardInfoR&, Msg::GetPveFMRewardInfoA& answer) {
    answer.set_finalmodeselfrank(OwnRank(caller));
    answer.set_finalmoderankrewardstate(static_cast<int>(ClaimOf(caller, RankReward)));
    answer.set_finalmodebesterrewardstate(static_cast<int>(ClaimOf(caller, BestPlayerReward)) + 1);
}

void PayReward(const Caller& caller, const Msg::ReceivePveFMRewardR& request, Msg::ReceivePveFMRewardA& answer) {
    const int reward = request.rewardtype();
    if ((reward != RankReward && reward != BestPlayerReward) || ClaimOf(caller, reward) != Claim::Due) {
        answer.set_rlt(Msg::ReceivePveFMRewardA::NotFinish_Err);
        return;
    }
    const Tables& tables = caller.Game.Data;
    int gems = 0;
    if (reward == RankReward) {
        gems = ChapterRewards::EarnedGems(tables, OwnRank(caller));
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
    return static_cast<int>(std::clamp<std::int64_t>(progress.final_mode_open_at() - WorldClock::Now(), 0, Day));
}

void FinalMode::NoteRun(const Tables& tables, ChapterProgress& progress) {
    const auto today = CurrentPeriod(Day);
    progress.set_final_runs(progress.final_runs_day() == today ? progress.final_runs() + 1 : 1);
    progress.set_final_runs_day(static_cast<int>(today));
    if (progress.final_runs() >= tables.Settings<Config::pve_config>()->f_mode_times()) {
        progress.set_final_mode_open_at(WorldClock::Now() + SecondsLeftOf(Day));
    }
}

void FinalMode::NoteLevel(ChapterProgress& progress, int ship, int level) {
    auto& records = *progress.mutable_final_records();
    if (records.empty()) {
        progress.set_first_final_record_at(WorldClock::Now());
    }
    const auto found = std::find_if(records.begin(), records.end(), [&](auto& it) { return it.ship() == ship; });
    FinalModeRecord& record = found != records.end() ? *found : *records.Add();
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
    if (const auto ranking = Ranking(caller.Game.Players, AnyShip); !ranking.empty()) {
        best.set_playerid(ranking.front().Owner->player().id());
        best.set_name(ranking.front().Owner->player().name());
        best.set_bestlevel(ranking.front().Record->level());
    }
}

void AddFinalModeRequests(Router& router) {
    router.Add(SendRanking);
    router.Add(SendRewardStates);
    router.Add(PayReward);
}

} // namespace Server
