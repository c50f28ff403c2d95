#include "server/world/Rankings.h"

#include "server/lobby/Schedule.h"
#include "server/records/ClanRecords.h"

#include <algorithm>

namespace Server::Rankings {
namespace {

/// Better first; the older account wins a tie.
bool Ahead(const Account* left, const Account* right, Column column) {
    const int leftValue = ValueOf(*left, column);
    const int rightValue = ValueOf(*right, column);
    return leftValue != rightValue ? leftValue > rightValue : left->player().id() < right->player().id();
}

std::vector<const Account*> Ranked(World& world, PlayerId self, const std::optional<std::vector<PlayerId>>& among) {
    std::vector<const Account*> ranked;
    if (!among) {
        ranked.reserve(world.Players.All().size());
        for (const auto& [id, account] : world.Players.All()) {
            ranked.push_back(&account);
        }
        return ranked;
    }
    std::set<PlayerId> chosen(among->begin(), among->end());
    chosen.insert(self);
    for (const PlayerId id : chosen) {
        if (const Account* account = world.Players.Find(id)) {
            ranked.push_back(account);
        }
    }
    return ranked;
}

} // namespace

int WeekScoreOf(const Account& account) {
    return account.week_score_period() == Schedule::CurrentPeriod(Schedule::Week) ? account.week_score() : 0;
}

void AddWeekScore(Account& account, int change) {
    account.set_week_score(std::max(0, WeekScoreOf(account) + change));
    account.set_week_score_period(Schedule::CurrentPeriod(Schedule::Week));
}

int ValueOf(const Account& account, Column column) {
    return column == Column::Week ? WeekScoreOf(account) : account.player().score();
}

Standings Rank(World& world, Column column, PlayerId self, int count,
               const std::optional<std::vector<PlayerId>>& among) {
    std::vector<const Account*> ranked = Ranked(world, self, among);
    const auto ahead = [column](const Account* left, const Account* right) { return Ahead(left, right, column); };
    Standings standings;
    if (const Account* own = world.Players.Find(self)) {
        standings.OwnRank = 1 + static_cast<int>(std::ranges::count_if(
                                    ranked, [&](const Account* other) { return Ahead(other, own, column); }));
    }
    const auto listed = ranked.begin() + std::min<std::ptrdiff_t>(count, std::ssize(ranked));
    std::partial_sort(ranked.begin(), listed, ranked.end(), ahead);
    standings.Top.assign(ranked.begin(), listed);
    return standings;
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
    if (const Clan* clan = ClanRecords::OfPlayer(world.Records, player.id())) {
        row.set_clanname(clan->name());
        row.set_clanicon(clan->icon());
        row.set_clanlv(clan->lv());
    }
    return row;
}

} // namespace Server::Rankings
