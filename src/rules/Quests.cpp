/*
 * Follows the quest chain through the table's own links and measures quests of holdings by asking
 * the caller's callbacks, keeping no state.
 */
#include "rules/Quests.h"

#include "config/config.pb.h"

namespace Rules::Quests {

int Param(const Config::adventure::Record& row, int index) {
    return index < row.param_size() ? row.param(index) : 0;
}

int Next(const Tables& tables, const Config::adventure::Record& row) {
    if (row.next_id() != 0) {
        return row.next_id();
    }
    const auto& rows = tables.Get<Config::adventure>()->records();
    // Checked before the search, as no island follows the last one.
    if (row.island_id() >= IslandCount) {
        return rows.size();
    }
    for (const auto& candidate : rows) {
        if (candidate.island_id() == row.island_id() + 1 && candidate.last_id() == 0) {
            return candidate.id();
        }
    }
    // Without an opening quest on the next island, the chain stays where it is.
    return row.id();
}

// A level quest is all or nothing, 0 or 1, while crew gives a count. The callback for the row's
// kind must be set, since calling an empty std::function throws.
std::optional<int> HoldingProgress(const Config::adventure::Record& row, const Holdings& holdings) {
    switch (static_cast<Kind>(row.quest_type())) {
    case Kind::ShipLevel:
        return holdings.ShipLevel(Param(row, 0)) >= Param(row, 2) ? 1 : 0;
    case Kind::CaptainLevel:
        return holdings.CaptainLevel(Param(row, 1)) >= Param(row, 2) ? 1 : 0;
    case Kind::CrewOfLevel:
        return holdings.CrewOfLevel(Param(row, 2));
    default:
        return std::nullopt;
    }
}

} // namespace Rules::Quests
