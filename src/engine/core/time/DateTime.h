#pragma once

#include "engine/core/time/Duration.h"

#include <optional>
#include <string>
#include <string_view>

/// A moment's calendar fields in one time zone.
struct Calendar {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
    /// 0 is Sunday. Ignored when a moment is made from the fields.
    int DayOfWeek = 4;

    /// Replaces yyyy, MM, M, dd, d, HH, H, mm, ss and fff, and keeps everything else.
    std::string Format(std::string_view pattern) const;
};

/// A moment. It has no time zone: only its calendar fields are local or UTC. The default is the Unix epoch.
class DateTime {
public:
    DateTime() = default;

    static DateTime Now();
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static DateTime FromLocal(const Calendar& fields);
    static DateTime FromUtc(const Calendar& fields);

    /// Reads a local year, month and day, then optionally hour, minute and second, whatever separates them.
    static std::optional<DateTime> ParseLocal(std::string_view text);

    std::int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }
    std::int64_t UnixMilliseconds() const { return sinceEpoch.TotalMilliseconds(); }

    Calendar Local() const;
    Calendar Utc() const;
    DateTime StartOfLocalDay() const;

    DateTime operator+(Duration length) const { return DateTime(sinceEpoch + length); }
    DateTime operator-(Duration length) const { return DateTime(sinceEpoch - length); }
    Duration operator-(DateTime earlier) const { return sinceEpoch - earlier.sinceEpoch; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(Duration sinceEpoch) : sinceEpoch(sinceEpoch) {}

    Duration sinceEpoch;
};
