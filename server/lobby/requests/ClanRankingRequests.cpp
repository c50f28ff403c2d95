// The clans' rankings: this week's by the trophies that their members won in it, the season's by their members'
// scores; and the history of the clans that led past weeks, which notes each week's leaders as it turns.

#include "server/lobby/Schedule.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ClanRecords.h"
#include "server/records/RecordKeys.h"
#include "server/world/Rankings.h"
#include "server/world/WorldClock.h"

#include <algorithm>

namespace Server {
namespace {

constexpr int ListedRanks = 200;
constexpr int LeadersKept = 3;
constexpr int HistoryKept = 8;

/// The season's score, or the trophies won in that week.
int ScoreOf(const World& world, const Clan& clan, bool season, std::int64_t week) {
    int score = 0;
    for (const ClanMember& member : clan.members()) {
        const Account* account = world.Players.Find(member.player());
        if (account != nullptr && season) {
            score += account->player().score();
        } else if (account != nullptr && account->week_score_period() == week) {
            score += account->week_score();
        }
    }
    return score;
}

struct Standing {
    std::int64_t Number = 0;
    const Clan* Record = nullptr;
    int Score = 0;
};

std::vector<Standing> Standings(const World& world, bool season, std::int64_t week) {
    std::vector<Standing> standings;
    for (const auto& [number, clan] : world.Records.Clans.All()) {
        standings.push_back({number, &clan, ScoreOf(world, clan, season, week)});
    }
    std::ranges::stable_sort(standings, std::greater<>(), &Standing::Score);
    return standings;
}

Msg::ClanData4Rank RowOf(const Standing& standing, int rank) {
    const Clan& clan = *standing.Record;
    Msg::ClanData4Rank row;
    row.set_tag(clan.tag());
    row.set_name(clan.name());
    row.set_region(clan.region());
    row.set_weekscore(standing.Score);
    row.set_membernum(clan.members_size());
    row.set_icon(clan.icon());
    row.set_lv(clan.lv());
    row.set_rank(rank);
    return row;
}

void SendClanRanking(const Caller& caller, const Msg::WeeklyRankClansR& request, Msg::WeeklyRankClansA& answer) {
    const std::int64_t mine = ClanRecords::NumberOfPlayer(caller.Game.Records, caller.Player().id());
    const std::vector<Standing> standings =
        Standings(caller.Game, request.isseason(), Schedule::CurrentPeriod(Schedule::Week));
    for (int i = 0; i < std::ssize(standings); ++i) {
        if (i < ListedRanks) {
            *answer.add_clans() = RowOf(standings[i], i + 1);
        }
        if (standings[i].Number == mine) {
            *answer.mutable_selfinfo() = RowOf(standings[i], i + 1);
        }
    }
    answer.set_rewardratio(1);
}

std::string DayOf(std::int64_t unixSeconds) {
    return DateTime::FromUnixSeconds(unixSeconds).Local().Format("yyyy.M.d");
}

/// A world that starts with clans starts with two past weeks too, of which one was led by a clan since broken up.
void PlantHistory(World& world) {
    const std::int64_t week = Schedule::CurrentPeriod(Schedule::Week);
    const bool hasPast = std::ranges::any_of(world.Records.RankHistory.All(),
                                             [&](const auto& entry) { return entry.second.period() < week - 1; });
    if (hasPast || world.Records.Clans.All().empty()) {
        return;
    }
    for (const std::int64_t past : {week - 3, week - 2}) {
        NoteWeekLeaders(world, past);
    }
    const std::int64_t key = RecordKeys::RankPeriodOf(Schedule::Week, week - 3);
    world.Records.RankHistory.Edit(key, [](RankPeriod& period) {
        RankEntry& gone = *period.mutable_clans()->Mutable(0);
        gone.set_name("Drowned Lanterns");
        gone.set_tag("#GONE0000");
    });
}

void SendHistory(const Caller& caller, const Msg::GetClanRankHistoryR&, Msg::GetClanRankHistoryA& answer) {
    PlantHistory(caller.Game);
    for (const auto& [key, period] : caller.Game.Records.RankHistory.All()) {
        if (period.length() != Schedule::Week || period.clans().empty()) {
            continue;
        }
        Msg::HistoryClanRankInfo& shown = *answer.add_rankinfos();
        const std::int64_t start = period.period() * Schedule::Week;
        shown.set_timestr(DayOf(start) + "~" + DayOf(start + Schedule::Week - Schedule::Day));
        for (const RankEntry& entry : period.clans()) {
            Msg::ClanData4RankHistory& clan = *shown.add_clans();
            // A clan that has broken up keeps its name in the history, but no tag to open it by.
            clan.set_clantag(ClanRecords::FindByTag(caller.Game.Records, entry.tag()) ? entry.tag() : "");
            clan.set_clanname(entry.name());
            clan.set_icon(entry.icon());
            clan.set_lv(entry.lv());
        }
    }
}

} // namespace

void NoteWeekLeaders(World& world, std::int64_t week) {
    const std::int64_t key = RecordKeys::RankPeriodOf(Schedule::Week, week);
    if (world.Records.RankHistory.Find(key) != nullptr) {
        return;
    }
    RankPeriod period;
    period.set_period(week);
    period.set_length(Schedule::Week);
    const std::vector<Standing> standings = Standings(world, false, week);
    for (int i = 0; i < std::ssize(standings) && i < LeadersKept; ++i) {
        const Clan& clan = *standings[i].Record;
        RankEntry& entry = *period.add_clans();
        entry.set_id(standings[i].Number);
        entry.set_rank(i + 1);
        entry.set_score(standings[i].Score);
        entry.set_name(clan.name());
        entry.set_tag(clan.tag());
        entry.set_icon(clan.icon());
        entry.set_lv(clan.lv());
    }
    world.Records.RankHistory.Add(key, period);
    // Only the latest weeks are kept.
    while (std::ranges::count_if(world.Records.RankHistory.All(), [](const auto& entry) {
               return entry.second.length() == Schedule::Week;
           }) > HistoryKept) {
        world.Records.RankHistory.Remove(world.Records.RankHistory.All().begin()->first);
    }
}

void AddClanRankingRequests(Router& router) {
    router.Add(SendClanRanking);
    router.Add(SendHistory);
}

} // namespace Server
