/*
 * Paces poses with a bucket of tokens, and tells a flood by counting poses in whole seconds.
 */
#include "server/battle/PoseLimits.h"

#include <algorithm>
#include <cmath>

namespace Server {

bool PoseAllowance::Admits(double now) {
    if (countedAt) {
        tokens = std::min(AtOnce, tokens + (now - *countedAt) * PerSecond);
    }
    // Moves on even when the pose is refused, since the time up to now is already in the tokens.
    countedAt = now;
    if (tokens < 1) {
        return false;
    }
    --tokens;
    return true;
}

int PoseFlood::Limit(int ships) {
    return static_cast<int>(Times * PoseAllowance::PerSecond) * std::max(ships, 1);
}

bool PoseFlood::Counts(double now, int ships) {
    const auto thisSecond = static_cast<std::int64_t>(std::floor(now));
    if (thisSecond != second) {
        // A second without poses, or one within the limit, ends a flood.
        const bool goesOn = isOver && thisSecond == second + 1;
        // If second 7 is the first over the limit, this becomes 7 in second 8, and a flood is told
        // after 12.
        overSince = goesOn ? std::optional(overSince.value_or(second)) : std::nullopt;
        second = thisSecond;
        poses = 0;
    }
    ++poses;
    isOver = poses > Limit(ships);
    return isOver && overSince && now - static_cast<double>(*overSince) > Seconds;
}

} // namespace Server
