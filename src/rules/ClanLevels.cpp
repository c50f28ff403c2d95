/*
 * Levels start at 1 and rows at 0: of ten rows, level 9 reads row 8 and level 10 gets null.
 */
#include "rules/ClanLevels.h"

#include <algorithm>

const Config::clan_lvup::Record* ClanLevels::NextPrice(const Tables& tables, int level) {
    const auto& levels = tables.Get<Config::clan_lvup>()->records();
    const int from = std::max(1, level);
    return from < levels.size() ? &levels.Get(from - 1) : nullptr;
}
