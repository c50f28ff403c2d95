/*
 * Turns numbers and durations into display text. FormatShort trims what FormatFixed gives, and the
 * hours form puts its hours before the minutes form.
 */
#include "engine/core/strings/Format.h"

#include <algorithm>
#include <fmt/format.h>

std::string FormatFixed(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // A small negative such as -0.001 rounds to "-0.00" at two decimals, which shows as "0.00".
    const bool negativeZero = text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos;
    return negativeZero ? text.substr(1) : text;
}

std::string FormatShort(double value, int maxDecimals) {
    std::string text = FormatFixed(value, maxDecimals);
    // Without decimals the zeros belong to the number: "100" would become "1".
    if (maxDecimals > 0) {
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

std::string FormatGrouped(std::int64_t value) {
    // Negated as unsigned, since the smallest int64 has no positive counterpart.
    return fmt::format("{}", fmt::group_digits(value < 0 ? 0 - static_cast<std::uint64_t>(value) : value))
        .insert(0, value < 0 ? "-" : "");
}

std::string FormatMinutesSeconds(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string FormatHoursMinutesSeconds(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{}", seconds / 3600, FormatMinutesSeconds(seconds % 3600));
}
