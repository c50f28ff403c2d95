#pragma once

#include "server/store/RankedOrder.h"

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

namespace Server {

using PlayerId = std::int64_t;

/// One event match's standings as far as they are kept: the real players' points in order, the seeded players by the
/// rate at which they gain points (which the competition's number sets), and each clan's sums.
struct EventOrder {
    /// Real players with points, the most first.
    RankedOrder Points;
    /// By rate, each lowest id first; empty until the standings are first asked.
    std::map<int, std::vector<PlayerId>> SeededByRate;
    bool HasSeeded = false;

    struct ClanSums {
        /// Of its seeded members, who gain this much times the stages begun.
        std::int64_t SeededRates = 0;
        /// Of its real members.
        std::int64_t Points = 0;
    };
    /// By clan number, each summed when first asked and forgotten when the clan's members or their points change.
    std::unordered_map<std::int64_t, ClanSums> Clans;
};

/// Orders kept beside the accounts and the shared records through their watchers, so that a request finds a place, or
/// the first few, without walking every account. The lobby's rules fill them: `FinalMode::KeepRanking`,
/// `EventMatches::KeepStandings` and `ClanRules::KeepCandidates`.
struct WorldIndexes {
    /// Each player's best final-mode level by ship, under 0 his best of any ship: the highest first, and of those the
    /// earliest, keyed by the negated level and the moment it was made.
    std::map<int, RankedOrder> FinalModeRanks;

    /// The players in no clan to whom clans are open, the most trophies first.
    RankedOrder FreeForClans;

    /// By competition.
    std::map<std::int64_t, EventOrder> Events;
    /// The seeded players, whose event points come from the clock and not from a record.
    std::set<PlayerId> Seeded;
};

} // namespace Server
