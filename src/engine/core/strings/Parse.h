#pragma once

#include "engine/core/strings/Strings.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

[[noreturn]] void ThrowUnreadable(std::string_view text, std::string_view expected);

/// The one way in which outside text becomes a number. Apart from surrounding blanks the whole text must be a
/// finite number that fits the type.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end() || !std::isfinite(static_cast<double>(value))) {
        return std::nullopt;
    }
    return value;
}

/// As TryParse, but throws FormatError.
template <class Number>
Number Parse(std::string_view text) {
    const auto value = TryParse<Number>(text);
    if (!value) {
        ThrowUnreadable(text, std::is_integral_v<Number> ? "a whole number in range" : "a number");
    }
    return *value;
}
