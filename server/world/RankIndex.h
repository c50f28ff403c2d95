#pragma once

#include "config/Tables.h"
#include "server/store/Accounts.h"
#include "server/store/RankedOrder.h"

#include <array>
#include <map>
#include <unordered_map>

namespace Server {

/// The players in the order of every ranking, kept as their accounts change (`Accounts::Watch`), so that a ranking
/// costs the rows that it sends and not a walk over every account: the season's by the score, the week's by the
/// trophies won this week, each arena's league by the same, and the power ranking of each quality of ship by the
/// strongest of his ships. Each is filed highest first, under the negated value (`ValueOf`), and ties go to the older
/// account. The week's orders start afresh as the week turns; the arenas and the powers are read again once a table
/// that gives them has been replaced.
///
///     const RankedOrder& week = world.Ranks.Week();
///     const int place = week.PlaceOf(me);
class RankIndex {
public:
    /// The power ranking of every ship, whatever its quality.
    static constexpr int AnyQuality = 5;

    /// The power rating of one ship, which must be in the tables, as the power ranking counts it.
    static std::int64_t PowerOf(const Tables& tables, const Msg::Ship& ship);

    static std::int64_t ValueOf(const RankedOrder::Entry& entry) { return -entry.Order.first; }
    static RankedOrder::Key KeyOf(std::int64_t value) { return {-value, 0}; }

    RankIndex() = default;
    RankIndex(const RankIndex&) = delete;
    RankIndex& operator=(const RankIndex&) = delete;

    /// Files every account, and each change from now on. The accounts and the tables must outlive their changes.
    void Follow(Accounts& accounts, const Tables& tables);

    /// Every player.
    const RankedOrder& Season();
    const RankedOrder& Week();
    /// Every player of the arena.
    const RankedOrder& League(int arena);
    /// The players who have a ship of that quality, or any ship with `AnyQuality`.
    const RankedOrder& Power(int quality);

    /// Starts the week's orders afresh once the week has turned, and files every account again once a table that
    /// gives the arenas or the powers has been replaced. Each of the orders above does it before it answers.
    void Refresh();

private:
    /// What the orders hold of one account.
    struct Standing {
        int Score = 0;
        int WeekScore = 0;
        std::int64_t WeekPeriod = 0;
        int Arena = 0;
        /// Of the strongest ship of each quality, and of all under `AnyQuality`; none of 0.
        std::map<int, std::int64_t> Powers;

        bool operator==(const Standing&) const = default;
    };

    using TablesRead = std::array<const void*, 4>;

    TablesRead ReadFrom() const;
    Standing StandingOf(const Account& account) const;
    std::int64_t WeekValueOf(const Standing& standing) const;
    void File(PlayerId id, const Account* account);
    /// Takes the account out of the league and the power orders that `after` no longer files it in.
    void Unfile(PlayerId id, const Standing& before, const Standing& after);
    /// Fills every order from `standings` at once.
    void RefillAll();
    void RefillWeek();

    Accounts* accounts = nullptr;
    const Tables* tables = nullptr;
    TablesRead read{};
    /// While the accounts are first told, which fills the orders once they all are.
    bool filling = false;
    /// The week whose trophies `week` and `leagues` hold.
    std::int64_t thisWeek = 0;
    std::unordered_map<PlayerId, Standing> standings;
    RankedOrder season;
    RankedOrder week;
    std::map<int, RankedOrder> leagues;
    std::map<int, RankedOrder> powers;
};

} // namespace Server
