/*
 * Passes each computed length through FromMilliseconds, so that sums and differences are limited
 * too.
 */
#include "engine/core/time/Duration.h"

#include <algorithm>
#include <cmath>

Duration Duration::FromMilliseconds(double milliseconds) {
    constexpr double Longest = 1e15;
    Duration duration;
    // NaN would pass through clamp, and llround has no defined result for it. With both operands
    // within 1e15, adding or subtracting them cannot overflow.
    duration.milliseconds = std::isnan(milliseconds) ? 0 : std::llround(std::clamp(milliseconds, -Longest, Longest));
    return duration;
}

Duration Duration::operator+(Duration other) const {
    return FromMilliseconds(static_cast<double>(milliseconds + other.milliseconds));
}

Duration Duration::operator-(Duration other) const {
    return FromMilliseconds(static_cast<double>(milliseconds - other.milliseconds));
}
