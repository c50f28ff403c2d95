#pragma once

#include <compare>
#include <cstdint>

/// A length of calendar time, to the millisecond. It saturates at about 30,000 years, whatever a server sends.
class Duration {
public:
    Duration() = default;

    static Duration FromMilliseconds(double milliseconds);
    static Duration FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static Duration FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static Duration FromHours(double hours) { return FromMinutes(hours * 60); }
    static Duration FromDays(double days) { return FromHours(days * 24); }

    std::int64_t TotalMilliseconds() const { return milliseconds; }
    double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }

    /// The digits of a countdown: whole days, then the hours left over, and so on.
    int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

    Duration operator+(Duration other) const;
    Duration operator-(Duration other) const;
    auto operator<=>(const Duration&) const = default;

private:
    std::int64_t milliseconds = 0;
};
