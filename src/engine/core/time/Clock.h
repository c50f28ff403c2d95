#pragma once

#include <cstdint>

/// The time of the world outside the game. A test can make it virtual and move it. Any thread may read it.
class Clock {
public:
    /// Seconds since the process began. Setting the device's date does not move it.
    static double Monotonic();

    static std::int64_t UnixMilliseconds();
    static std::int64_t UnixSeconds() { return UnixMilliseconds() / 1000; }

    /// Seconds that local time is ahead of UTC.
    static int UtcOffset();

    /// From now on the clock stands at this date, its monotonic seconds start again from zero, and it moves only
    /// through Advance and SetDate.
    static void MakeVirtual(std::int64_t unixMilliseconds, int utcOffset = 0);
    static void Advance(double seconds);

    /// Moves the virtual date as a user would who sets the device's clock.
    static void SetDate(std::int64_t unixMilliseconds);
};
