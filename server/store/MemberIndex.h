#pragma once

#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>

namespace Server {

/// The records of a shelf by each player that they list, as a clan lists its members, so that the records of a player
/// cost one lookup and not a walk over every record. Kept beside the shelf by its watcher (`Shelf::Watch`), so that it
/// holds what the shelf holds, an undone change included.
///
///     clanMembers.Set(number, clan ? PlayersOf(clan->members()) : std::vector<std::int64_t>());
class MemberIndex {
public:
    /// Files the record under each of these players, in place of those before; none files it under none.
    void Set(std::int64_t id, std::vector<std::int64_t> players);

    /// The records that list the player, lowest first.
    const std::set<std::int64_t>& Of(std::int64_t player) const;

private:
    std::unordered_map<std::int64_t, std::vector<std::int64_t>> filed;
    std::unordered_map<std::int64_t, std::set<std::int64_t>> holders;
};

} // namespace Server
