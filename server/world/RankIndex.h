#pragma once

#include "config/Tables.h"
#include "server/store/Accounts.h"
#include "server/store/RankOrder.h"

#include <array>
#include <map>
#include <unordered_map>

namespace Server {

/// The players in the order of every ranking, kept as their accounts change (`Accounts::Follow`), so that a ranking
/// costs the rows that it sends and not a walk over every account: the season's by the score, the week's by the
/// trophies won this week, each arena's league by the same, and the power ranking of each quality of ship by the
/// strongest of his ships. Ties go to the older account. The week's orders start afresh as the week turns; the arenas
/// and the powers are read again once a table that gives them has been replaced.
///
///     const RankOrder& week = world.Ranks.Week();
///     const int place = week.PlaceOf(me);
class RankIndex {
public:
    /// The power ranking of every ship, whatever its quality.
    static constexpr int AnyQuality = 5;

    /// The power rating of one ship, which must be in the tables, as the power ranking counts it.
    static std::int64_t PowerOf(const Tables& tables, const Msg::Ship& ship);

    RankIndex() = default;
    RankIndex(const RankIndex&) = delete;
    RankIndex& operator=(const RankIndex&) = delete;
    ~RankIndex();

    /// Files every account, and each change from now on, until it is destroyed.
    void Follow(Accounts& accounts, const Tables& tables);

    /// Every player.
    const RankOrder& Season();
    const RankOrder& Week();
    /// Every player of the arena.
    const RankOrder& League(int arena);
    /// The players who have a ship of that quality, or any ship with `AnyQuality`.
    const RankOrder& Power(int quality);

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
    void FileAll();
    void Unfile(PlayerId id, const Standing& standing);

    Accounts* accounts = nullptr;
    const Tables* tables = nullptr;
    TablesRead read{};
    /// The week whose trophies `week` and `leagues` hold.
    std::int64_t thisWeek = 0;
    std::unordered_map<PlayerId, Standing> standings;
    RankOrder season;
    RankOrder week;
    std::map<int, RankOrder> leagues;
    std::map<int, RankOrder> powers;
};

} // namespace Server
