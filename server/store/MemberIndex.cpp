/*
 * Keeps two maps in step, from record to players and from player to records, so that refiling a
 * record touches only the players it had and those it gets.
 */
#include "server/store/MemberIndex.h"

#include <algorithm>

namespace Server {

void MemberIndex::Set(std::int64_t id, std::vector<std::int64_t> players) {
    // Sorted and without duplicates, lists compare by content: {7, 3, 7} equals a filed {3, 7} and
    // changes nothing.
    std::ranges::sort(players);
    const auto [duplicates, end] = std::ranges::unique(players);
    players.erase(duplicates, end);
    const auto found = filed.find(id);
    if (found != filed.end() && found->second == players) {
        return;
    }
    if (found != filed.end()) {
        for (const std::int64_t player : found->second) {
            std::set<std::int64_t>& ids = holders.at(player);
            ids.erase(id);
            // Players without records are dropped, so the map does not fill with empty sets.
            if (ids.empty()) {
                holders.erase(player);
            }
        }
        filed.erase(found);
    }
    if (players.empty()) {
        return;
    }
    for (const std::int64_t player : players) {
        holders[player].insert(id);
    }
    filed.emplace(id, std::move(players));
}

const std::set<std::int64_t>& MemberIndex::Of(std::int64_t player) const {
    // Static, so that the returned reference stays valid.
    static const std::set<std::int64_t> none;
    const auto found = holders.find(player);
    return found != holders.end() ? found->second : none;
}

} // namespace Server
