/*
 * Builds the view of one chest by reading its table row at an arena level. Apart from the type,
 * the columns are lists by level that share one clamped lookup. The four qualities come from
 * parallel columns and land in `Tiers` in one order, ordinary to legend. A chest that the tables
 * lack gives the default contents before any list is read.
 */
#include "rules/ChestContents.h"

#include "config/config.pb.h"
#include "engine/core/maths/Math.h"

#include <algorithm>
#include <cmath>

namespace {

template <class List>
auto AtLevel(const List& list, int level) -> std::remove_cvref_t<decltype(list.Get(0))> {
    // With five entries, level 7 reads entry 4 and level -1 reads entry 0. An empty list returns
    // first, as its clamp would have an upper bound of -1.
    if (list.empty()) {
        return {};
    }
    return list.Get(std::clamp(level, 0, list.size() - 1));
}

constexpr std::string_view CannotDrop = "N";

} // namespace

ChestContents ChestContents::Of(const Tables& tables, int chestId, int arenaLevel) {
    const auto chest = tables.Find<Config::chest>(chestId);
    if (!chest) {
        return {};
    }
    ChestContents contents{.ChestId = chestId, .Type = chest->type()};
    contents.Quality = std::max(1, AtLevel(chest->quality(), arenaLevel));
    // The fraction is dropped, as the chest's previews show it.
    contents.Gold = ToInt<std::int64_t>(AtLevel(chest->gold(), arenaLevel));
    contents.PartCount = AtLevel(chest->pices_count(), arenaLevel);
    const std::array parts{AtLevel(chest->ordinary_pices(), arenaLevel), AtLevel(chest->rare_pices(), arenaLevel),
                           AtLevel(chest->epic_pices(), arenaLevel), AtLevel(chest->legend_pices(), arenaLevel)};
    const std::array rates{AtLevel(chest->ordinary_pices_dr(), arenaLevel), AtLevel(chest->rare_pices_dr(), arenaLevel),
                           AtLevel(chest->epic_pices_dr(), arenaLevel), AtLevel(chest->legend_pices_dr(), arenaLevel)};
    for (size_t quality = 0; quality < contents.Tiers.size(); ++quality) {
        Tier& tier = contents.Tiers.at(quality);
        tier.Parts = parts.at(quality);
        tier.DropRate = rates.at(quality);
        tier.CanDrop = !tier.DropRate.empty() && tier.DropRate != CannotDrop;
    }
    return contents;
}
