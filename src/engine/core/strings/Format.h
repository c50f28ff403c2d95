#pragma once

#include <cstdint>
#include <string>

/// Exactly that many decimals: "3.50".
std::string FormatFixed(double value, int decimals);

/// At most that many decimals, without trailing zeros: "3.5", "4".
std::string FormatShort(double value, int maxDecimals = 2);

/// With thousands separators: "1,234,567".
std::string FormatGrouped(std::int64_t value);

/// A countdown as "03:07". The minutes may exceed 59, and less than nothing shows as 0.
std::string FormatMinutesSeconds(std::int64_t seconds);

/// A countdown as "01:03:07". The hours may exceed 23, and less than nothing shows as 0.
std::string FormatHoursMinutesSeconds(std::int64_t seconds);
