/*
 * Judges and prices a round of wages from the clan's level row and settings, and records nothing.
 */
#include "rules/ClanWages.h"

#include <algorithm>

Row<Config::clan_lvup> ClanWages::LevelRow(const Tables& tables, int level) {
    return tables.Find<Config::clan_lvup>(std::max(1, level));
}

int ClanWages::RoundsLeft(const Config::clan_lvup::Record& level, int roundsSent) {
    return std::max(0, level.wage_max_count() - roundsSent);
}

ClanWages::Verdict ClanWages::Judge(const Config::clan_lvup::Record& level, std::int64_t prestige, int roundsSent) {
    // Rounds come first, so a clan short of both is told of the rounds.
    if (RoundsLeft(level, roundsSent) == 0) {
        return Verdict::NoRoundsLeft;
    }
    if (prestige < level.wage_need_min_prestige()) {
        return Verdict::PrestigeShort;
    }
    return Verdict::Sendable;
}

std::int64_t ClanWages::PrestigeSpent(const Tables& tables, std::int64_t prestige) {
    const std::int64_t cost = tables.Settings<Config::clan>()->wage_cost();
    // A cost of 500 with 300 held takes 300. The inner max keeps the upper bound from falling
    // below the lower one, which clamp requires.
    return std::clamp<std::int64_t>(cost, 0, std::max<std::int64_t>(0, prestige));
}
