#pragma once

#include "server/world/World.h"

#include <optional>
#include <vector>

/// The players' standings: the weekly ranking by the trophies won this week, the season ranking by the score, each in
/// the order that `World::Ranks` keeps, or among a few players, read from their accounts. Ties go to the older account.
///
///     const Rankings::Standings standings = Rankings::Rank(caller.Game, Rankings::Column::Week, me, ListedRanks);
///     for (const Account* player : standings.Top) { *answer.add_players() = Rankings::RowOf(caller.Game, *player); }
namespace Server::Rankings {

enum class Column { Week, Season };

/// The trophies he won in this week: 0 when his count is of an earlier one.
int WeekScoreOf(const Account& account);

/// Adds a change of score to this week's count, which starts afresh when the week turns and never falls below 0.
void AddWeekScore(Account& account, int change);

int ValueOf(const Account& account, Column column);

struct Standings {
    std::vector<const Account*> Top; ///< the best first, `Rank` from 1
    int OwnRank = 0;                 ///< of `self` among all who are ranked
};

/// The first `count` players, and where `self` stands. With `among`, only those players are ranked, `self` always.
Standings Rank(World& world, Column column, PlayerId self, int count,
               const std::optional<std::vector<PlayerId>>& among = std::nullopt);

/// The first `count` players of the arena by this week's trophies, and where `self` stands among them.
Standings RankLeague(World& world, int arena, PlayerId self, int count);

/// Up to `count` players but `except`, those whose score is nearest `score` first, the older first among equals.
std::vector<PlayerId> NearestScores(World& world, int score, PlayerId except, std::size_t count);

/// One player's row, with his clan's name, emblem and level; `rank` 0 leaves it out.
Msg::Player4Rank RowOf(World& world, const Account& account, int rank = 0);

/// How many players a week's stored standings keep.
constexpr int KeptStandings = 1000;

/// Once a week has turned, stores where the players and clans stood at its end, under
/// `RecordKeys::RankPeriodOf(Schedule::Week, week)`: for the change since last week and the clans' history. The main
/// server calls it on each tick.
void RecordWeekTurn(World& world);

} // namespace Server::Rankings
