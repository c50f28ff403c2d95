// The league and the weekly rewards: a player's group is everyone of his arena, ranked by this week's trophies. At the
// week's end each player ranked in the brackets of `league_level` is paid gems once, and, from the league's unlock
// level on, owes himself the league chest of his arena until he claims it.

#include "rules/Fleet.h"
#include "rules/Reward.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ClanRecords.h"
#include "server/records/FriendRecords.h"
#include "server/records/RecordKeys.h"
#include "server/world/Rankings.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

#include <algorithm>

namespace Server {
namespace {

// Positions in league_level, not ids: rows 0 to 2 hold the player brackets and rows 3 to 5 the
// clan ones. Reordering the table would change who is paid what.
constexpr int PlayerBrackets = 0;
constexpr int ClanBrackets = 3;
constexpr int BracketsPerKind = 3;
constexpr int PlayerReward = 1;
constexpr int ClanReward = 2;
constexpr int ListedRanks = 200;

// Uses the present score, so the group changes as the player rises or falls. LeagueOpen uses the
// best score instead.
int ArenaOf(const World& world, const Msg::Player& player) {
    return Rules::ArenaOfScore(world.Data, player.score());
}

// Weeks are numbered in sequence, so the one before the current is the latest that has ended.
std::int64_t LastWeek() {
    return Schedule::CurrentPeriod(Schedule::Week) - 1;
}

/// His place, or his clan's, in the standings of that week as they stood when it turned; 0 unranked.
int PlaceIn(const World& world, std::int64_t week, std::int64_t id, bool clan) {
    const RankPeriod* standings = world.Records.RankHistory.Find(RecordKeys::RankPeriodOf(Schedule::Week, week));
    if (standings == nullptr) {
        return 0;
    }
    // The id is a clan number or a player id to match the list chosen here. An entry with a score
    // of 0 counts as unranked, whatever its rank.
    for (const RankEntry& entry : clan ? standings->clans() : standings->players()) {
        if (entry.id() == id && entry.score() > 0) {
            return entry.rank();
        }
    }
    return 0;
}

/// The gems of that place in the brackets of one kind: the first `BracketsPerKind` rows from `first`.
int GemsOf(const World& world, int first, int place) {
    const auto& levels = world.Data.Get<Config::league_level>()->records();
    // Each row gives the last place of its bracket, so the rows have to be in ascending order.
    // With limits of 1, 10 and 50, place 7 misses the first row and takes the gems of the second;
    // place 60 and the unranked 0 get none. The size check covers a table with fewer rows.
    for (int i = first; i < first + BracketsPerKind && i < levels.size(); ++i) {
        if (place >= 1 && place <= levels.Get(i).rewards_ranking()) {
            return levels.Get(i).rewards_gem();
        }
    }
    return 0;
}

// Goes by the best score, so a player who falls back below the unlock arena keeps the league.
bool LeagueOpen(const World& world, const Msg::Player& player) {
    return Rules::ArenaOfScore(world.Data, player.bestscore()) >= world.Data.Settings<Config::unlock_sys>()->league();
}

void SendLeagueMembers(const Caller& caller, const Msg::LeagueMembersR&, Msg::LeagueMembersA& answer) {
    const int arena = ArenaOf(caller.Game, caller.Player());
    const int size = caller.Game.Data.Settings<Config::game_config>()->league_personal_rank_num();
    const auto standings = Rankings::RankLeague(caller.Game, arena, caller.Player().id(), size);
    // Ranks are counted from the order of the list, which therefore must arrive best first.
    int rank = 0;
    for (const Account* player : standings.Top) {
        *answer.add_players() = Rankings::RowOf(caller.Game, *player, ++rank);
    }
}

// Asking is what pays: the first call after the week turns grants the gems and lists them, and
// later ones in that week bring only the time left.
void SendWeekRewards(const Caller& caller, const Msg::WeekRankRewardR&, Msg::WeekRankRewardA& answer) {
    answer.set_weekrankend(Schedule::SecondsLeftOf(Schedule::Week));
    PayWeekRewards(caller, *answer.mutable_weekrankrewards());
}

void PickLeagueChest(const Caller& caller, const Msg::PickLeagueChestR&, Msg::PickLeagueChestA& answer) {
    answer.set_seasonend(Schedule::SecondsLeftOf(Schedule::Week));
    if (LeagueStateOf(caller.Game, caller.Me) != LeagueChestOwed) {
        answer.set_rlt(Msg::PickLeagueChestA::Err_NotExist);
        return;
    }
    // Marks the chest as claimed before it is opened, so LeagueStateOf gives 0 from here on. The
    // state kept in the player's own data is cleared along with it.
    caller.Me.set_league_chest_period(LastWeek());
    caller.Player().set_leaguestate(0);
    Wallet wallet(caller);
    Reward chest{
        .Kind = RewardKind::Chest, .Id = caller.Game.Data.Settings<Config::game_config>()->league_box_id(), .Count = 1};
    // Grant returns what came out of the chest, already paid out; this loop only reports it.
    // Several entries of gold or gems add up to a single number.
    for (const Reward& got : wallet.Grant(chest)) {
        if (got.Kind == RewardKind::Currency && got.Currency == Currency::Gold) {
            answer.set_gold(answer.gold() + got.Count);
        } else if (got.Kind == RewardKind::Currency && got.Currency == Currency::Gems) {
            answer.set_rewardgem(answer.rewardgem() + static_cast<int>(got.Count));
        } else if (got.Kind == RewardKind::ShipModulePart || got.Kind == RewardKind::CaptainPart) {
            Msg::Pice& piece = *answer.add_pices();
            const bool captain = got.Kind == RewardKind::CaptainPart;
            // Just one of the two ids is set and the other is 0, which is how a captain's piece is
            // told from a ship's.
            piece.set_shipcfgid(captain ? 0 : got.Id);
            piece.set_capcfgid(captain ? got.Id : 0);
            piece.set_picecnt(static_cast<int>(got.Count));
            piece.set_picetype(static_cast<Msg::ModuleType>(got.Module));
        }
    }
    answer.set_rlt(Msg::PickLeagueChestA::Success);
}

// Takes the shared columns from the ordinary ranking row, so both rankings show a player alike,
// and adds the power.
Msg::Player4PrRank PowerRowOf(World& world, const Account& account, std::int64_t power, int rank) {
    const Msg::Player4Rank row = Rankings::RowOf(world, account, rank);
    Msg::Player4PrRank powerRow;
    powerRow.set_id(row.id());
    powerRow.set_name(row.name());
    powerRow.set_score(row.score());
    powerRow.set_region(row.region());
    powerRow.set_wintimes(row.wintimes());
    powerRow.set_clanname(row.clanname());
    powerRow.set_clanicon(row.clanicon());
    powerRow.set_clanlv(row.clanlv());
    powerRow.set_rank(rank);
    powerRow.set_pr(power);
    return powerRow;
}

/// The player and those of his friends who have a ship of that quality, the strongest first.
std::vector<RankedOrder::Entry> FriendsByPower(World& world, PlayerId me, const RankedOrder& order) {
    std::vector<PlayerId> among = FriendRecords::FriendsOf(world.Records, me);
    among.push_back(me);
    // Unique drops only neighbouring duplicates, so the ids are sorted first. Without this step, a
    // player who appeared twice would take two places.
    std::ranges::sort(among);
    const auto [duplicates, end] = std::ranges::unique(among);
    among.erase(duplicates, end);
    std::vector<RankedOrder::Entry> ranked;
    for (const PlayerId id : among) {
        // No key means that the player isn't in this ranking, so he takes up no place among the
        // friends.
        if (const std::optional<RankedOrder::Key> key = order.KeyOf(id)) {
            ranked.push_back({*key, id});
        }
    }
    std::ranges::sort(ranked);
    return ranked;
}

void SendPowerRanking(const Caller& caller, const Msg::PrRankMembersR& request, Msg::PrRankMembersA& answer) {
    World& world = caller.Game;
    const PlayerId me = caller.Player().id();
    const RankedOrder& order = world.Ranks.Power(request.quality());
    const auto rowOf = [&](const RankedOrder::Entry& entry, int rank) {
        return PowerRowOf(world, *world.Players.Find(entry.Id), RankIndex::ValueOf(entry), rank);
    };
    if (request.isfriend()) {
        const std::vector<RankedOrder::Entry> ranked = FriendsByPower(world, me, order);
        // Runs past ListedRanks on purpose: a player in place 230 among his friends isn't listed,
        // but his own row must still be found.
        for (int i = 0; i < std::ssize(ranked); ++i) {
            if (i < ListedRanks) {
                *answer.add_players() = rowOf(ranked[i], i + 1);
            }
            if (ranked[i].Id == me) {
                *answer.mutable_selfinfo() = rowOf(ranked[i], i + 1);
            }
        }
    } else {
        const auto& entries = order.Entries();
        for (int i = 0; i < std::min<int>(ListedRanks, std::ssize(entries)); ++i) {
            *answer.add_players() = rowOf(entries[i], i + 1);
        }
        // Places start at 1 and 0 means unranked, so the entry of place 1 is at index 0. The
        // lookup also finds a player who is below the listed ranks.
        if (const int own = order.PlaceOf(me)) {
            *answer.mutable_selfinfo() = rowOf(entries.at(own - 1), own);
        }
    }
    // A player without a ship of that quality still gets a row of his own, with power 0 and rank
    // 0.
    if (!answer.has_selfinfo()) {
        *answer.mutable_selfinfo() = PowerRowOf(world, caller.Me, 0, 0);
    }
}

} // namespace

// Pays for the last finished week and can be called any number of times: the period stored on the
// account lets only the first call through.
void PayWeekRewards(const Caller& caller, google::protobuf::RepeatedPtrField<Msg::WeekRankReward>& rewards) {
    const std::int64_t week = LastWeek();
    if (caller.Me.week_reward_period() >= week) {
        return;
    }
    // Set before anything is paid, and also when nothing is due, so an unranked player's standings
    // are looked up just once a week.
    caller.Me.set_week_reward_period(week);
    Wallet wallet(caller);
    const auto pay = [&](int gems, int type) {
        if (gems > 0) {
            wallet.Grant(Reward::Of(Currency::Gems, gems));
            Msg::WeekRankReward& reward = *rewards.Add();
            reward.set_gem(gems);
            reward.set_type(type);
        }
    };
    pay(GemsOf(caller.Game, PlayerBrackets, PlaceIn(caller.Game, week, caller.Player().id(), false)), PlayerReward);
    // Clan number 0 means no clan. The clan is the one he belongs to now, and its place last week
    // decides the gems.
    if (const std::int64_t clan = ClanRecords::NumberOfPlayer(caller.Game.Records, caller.Player().id())) {
        pay(GemsOf(caller.Game, ClanBrackets, PlaceIn(caller.Game, week, clan, true)), ClanReward);
    }
}

// Depends on the unlock and the last claim, not on any rank. In week 120, a claim stores 119 and
// the state is 0; when week 121 begins, 119 is less than 120 and the chest is owed again.
// Unclaimed weeks don't pile up, as a claim always stores the latest one.
int LeagueStateOf(const World& world, const Account& account) {
    const bool claimed = account.league_chest_period() >= LastWeek();
    return LeagueOpen(world, account.player()) && !claimed ? LeagueChestOwed : 0;
}

void AddLeagueRequests(Router& router) {
    router.Add(SendLeagueMembers);
    router.Add(SendWeekRewards);
    router.Add(PickLeagueChest);
    router.Add(SendPowerRanking);
}

} // namespace Server
