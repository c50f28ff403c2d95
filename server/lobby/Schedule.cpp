/*
 * Numbers periods of a given length in seconds, counted in local time from a Monday midnight, so
 * that weeks turn on Mondays.
 */
#include "server/lobby/Schedule.h"

#include "engine/core/time/Clock.h"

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

std::int64_t CurrentPeriod(int length) {
    return PeriodOf(Clock::UnixSeconds(), length);
}

int SecondsLeftOf(int length) {
    // On a boundary the remainder is 0, which gives the full length.
    return length - static_cast<int>(SinceFirstMonday(Clock::UnixSeconds()) % length);
}

} // namespace Server::Schedule
