/*
 * Numbers the periods of any length from the Monday before the epoch, in local time, so that a
 * period can be stored and compared as a plain integer.
 */
#include "server/world/Schedule.h"

#include "engine/core/time/Clock.h"
#include "server/WorldClock.h"

namespace Server::Schedule {
namespace {

/// The Unix epoch is a Thursday.
std::int64_t SinceFirstMonday(std::int64_t unixSeconds) {
    return unixSeconds + Clock::UtcOffset() + 3 * Day;
}

} // namespace

std::int64_t PeriodOf(std::int64_t unixSeconds, int length) {
    return SinceFirstMonday(unixSeconds) / length;
}

std::int64_t StartOf(std::int64_t period, int length) {
    return period * length - Clock::UtcOffset() - 3 * Day;
}

std::int64_t CurrentPeriod(int length) {
    return PeriodOf(WorldClock::Now(), length);
}

std::int64_t NextTurnOf(int length) {
    return WorldClock::Now() + SecondsLeftOf(length);
}

int SecondsLeftOf(int length) {
    // Exactly at a turn the remainder is 0, which gives the full length.
    return length - static_cast<int>(SinceFirstMonday(WorldClock::Now()) % length);
}

} // namespace Server::Schedule
