/*
 * Turns a remaining wait into gems and an arena into a list index, both clamped first so that odd
 * input stays in range.
 */
#include "rules/Chests.h"

#include "engine/core/maths/Math.h"

#include <algorithm>
#include <limits>

namespace Rules {

namespace {

constexpr double SecondsPerGem = 600.0;

} // namespace

int GemsToFinish(std::int64_t seconds) {
    const auto bounded = std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max());
    // 601 seconds cost 2 gems, 0 seconds none.
    return CeilToInt(static_cast<double>(bounded) / SecondsPerGem);
}

int ChestArenaEntry(int arena, int listSize) {
    return std::clamp(arena, 0, std::max(listSize - 1, 0));
}

} // namespace Rules
