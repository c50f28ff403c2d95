/*
 * Picks a room's score band by testing the host's score against two limits in turn.
 */
#include "rules/TeamBand.h"

namespace {

constexpr int NoEnd = 999999;

} // namespace

TeamBand TeamBand::Of(const Tables& tables, int hostScore) {
    const int ramUnlock = tables.Settings<Config::game_config>()->ram_unlock_score();
    const auto team = tables.Settings<Config::team_battle_config>();
    if (hostScore < ramUnlock) {
        // High is itself admitted, so it stops one short of the unlock score.
        return {.Low = 0, .High = ramUnlock - 1};
    }
    if (hostScore < team->free_score()) {
        return {.Low = ramUnlock, .High = hostScore + team->diff_max_score()};
    }
    return {.Low = ramUnlock, .High = NoEnd, .Open = true};
}
