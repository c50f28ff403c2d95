#pragma once

#include "engine/core/maths/Random.h"
#include "server/battle/BattlePlan.h"
#include "server/store/Accounts.h"

// Who sails in a battle, and with what.
namespace Server {

int SeatsOf(Mode mode);

/// The player with the ship and captain that he has in use.
Msg::PVPPlayer EntryOf(const Tables& tables, const Account& account);

/// Any ship and captain of the tables, as far as the player has grown them.
Msg::PVPPlayer EntryOf(const Tables& tables, const Account& account, int shipId, int captainId);

/// Adds bots that are a match for the players, and gives everyone a team and a birth point. Players take turns
/// between the teams; in free-for-all each ship is a team.
std::vector<Msg::PVPPlayer> FillRoster(const Tables& tables, RandomGenerator& random, Mode mode,
                                       std::vector<Msg::PVPPlayer> players);

/// The ids of the ships or captains that the arena has opened.
template <class Table>
std::vector<int> UnlockedBy(const Tables& tables, int arena) {
    std::vector<int> ids;
    for (const auto& row : tables.Get<Table>()->records()) {
        if (row.unlock_arena() <= arena) {
            ids.push_back(row.id());
        }
    }
    return ids;
}

/// The last row that a score reaches, in a table of rising scores. It lives as long as the table is in the set.
template <class Table>
const auto& RowForScore(const Tables& tables, int score) {
    const auto& rows = tables.Get<Table>()->records();
    const auto above = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.score() > score; });
    return Entry(rows, std::max(0, static_cast<int>(above - rows.begin()) - 1));
}

} // namespace Server
