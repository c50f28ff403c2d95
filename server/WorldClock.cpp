/*
 * Adds one offset, shared by the whole process and atomic, to the machine's clock.
 */
#include "server/WorldClock.h"

#include "engine/core/time/Clock.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace Server::WorldClock {
namespace {

std::atomic<std::int64_t> offset = 0;

} // namespace

std::int64_t Now() {
    return Clock::UnixSeconds() + offset;
}

std::int64_t Offset() {
    return offset;
}

void SetOffset(std::int64_t seconds) {
    offset = seconds;
}

int SecondsUntil(std::int64_t moment) {
    const std::int64_t left = moment - Now();
    // 90 seconds ahead gives 90, and 5 seconds past gives 1. The upper bound keeps the cast from
    // overflowing.
    return static_cast<int>(std::clamp<std::int64_t>(left, 1, std::numeric_limits<int>::max()));
}

} // namespace Server::WorldClock
