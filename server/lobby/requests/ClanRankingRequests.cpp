// The clans' rankings: this week's by the trophies that their members won in it, the season's by their members'
// scores; and the history of the clans that led past weeks, which notes each week's leaders as it turns.

#include "server/lobby/requests/Requests.h"
#include "server/records/ClanRecords.h"
#include "server/records/RecordKeys.h"
#include "server/world/Rankings.h"
#include "server/world/Schedule.h"

#include <algorithm>

namespace Server {
namespace {

constexpr int ListedRanks = 200;
constexpr int LeadersKept = 3;

/// The members' scores for the season, or the trophies that the clan won this week.
int ScoreOf(const World& world, const Clan& clan, bool season) {
    if (!season) {
        return clan.week() == Schedule::CurrentPeriod(Schedule::Week) ? clan.week_score() : 0;
    }
    int score = 0;
    for (const ClanMember& member : clan.members()) {
        if (const Account* account = world.Players.Find(member.player())) {
            score += account->player().score();
        }
    }
    return score;
}

struct Standing {
    std::int64_t Number = 0;
    const Clan* Record = nullptr;
    int Score = 0;
};

std::vector<Standing> Standings(const World& world, bool season) {
    std::vector<Standing> standings;
    for (const auto& [number, clan] : world.Records.Clans.All()) {
        standings.push_back({number, &clan, ScoreOf(world, clan, season)});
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
    const std::vector<Standing> standings = Standings(caller.Game, request.isseason());
    // Always there: one without a clan finds an empty tag in it.
    answer.mutable_selfinfo();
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

/// A world that starts with clans has two weeks behind it too, of which the older was led by a clan since broken up.
void PlantHistory(World& world) {
    const std::int64_t week = Schedule::CurrentPeriod(Schedule::Week);
    const bool hasPast = std::ranges::any_of(world.Records.RankHistory.All(),
                                             [&](const auto& entry) { return entry.second.period() < week - 1; });
    if (hasPast || world.Records.Clans.All().empty()) {
        return;
    }
    for (const std::int64_t past : {week - 3, week - 2}) {
        RankPeriod period;
        period.set_period(past);
        period.set_length(Schedule::Week);
        for (const auto& [number, clan] : world.Records.Clans.All()) {
            if (period.clans_size() < LeadersKept) {
                RankEntry& entry = *period.add_clans();
                entry.set_id(number);
                entry.set_rank(period.clans_size());
                entry.set_name(clan.name());
                entry.set_tag(clan.tag());
                entry.set_icon(clan.icon());
                entry.set_lv(clan.lv());
            }
        }
        if (past == week - 3) {
            period.mutable_clans(0)->set_name("落日余晖");
            period.mutable_clans(0)->set_tag("#GONE0000");
        }
        world.Records.RankHistory.Add(RecordKeys::RankPeriodOf(Schedule::Week, past), period);
    }
}

void SendHistory(const Caller& caller, const Msg::GetClanRankHistoryR&, Msg::GetClanRankHistoryA& answer) {
    PlantHistory(caller.Game);
    for (const auto& [key, period] : caller.Game.Records.RankHistory.All()) {
        if (period.length() != Schedule::Week || period.clans().empty()) {
            continue;
        }
        Msg::HistoryClanRankInfo& shown = *answer.add_rankinfos();
        const std::int64_t start = Schedule::StartOf(period.period(), Schedule::Week);
        shown.set_timestr(DayOf(start) + "~" + DayOf(start + Schedule::Week - Schedule::Day));
        for (const RankEntry& entry : period.clans()) {
            if (shown.clans_size() == LeadersKept) {
                break;
            }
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

void AddClanRankingRequests(Router& router) {
    router.Add(SendClanRanking);
    router.Add(SendHistory);
}

} // namespace Server
