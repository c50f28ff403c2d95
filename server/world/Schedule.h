#pragma once

#include <cstdint>

/// The days, weeks and seasons by which things start afresh, on the server's clock (server/WorldClock.h). They
/// turn at local midnight, the weeks and seasons on a Monday.
namespace Server::Schedule {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;
constexpr int Week = 7 * Day;
constexpr int Season = 4 * Week;

/// Which of the successive periods of that length a moment lies in.
std::int64_t PeriodOf(std::int64_t unixSeconds, int length);
std::int64_t CurrentPeriod(int length);

/// The moment at which that period begins, as `PeriodOf` counts it.
std::int64_t StartOf(std::int64_t period, int length);

/// The moment at which the current period of that length ends and the next begins.
std::int64_t NextTurnOf(int length);

/// Never 0, which would make the menu ask again every frame.
int SecondsLeftOf(int length);

} // namespace Server::Schedule
