/*
 * Wraps the JSON library so that a value is either of the expected kind or raises FormatError. The
 * readers check the kind before they convert, and all of them report through Require.
 */
#include "platform/nerio/StrictJson.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

Json StrictJson::Parse(std::string_view text) {
    // With exceptions switched off, a bad text gives a discarded value instead of the library's
    // own error, whose message can quote the input.
    Json value = Json::parse(text, nullptr, false);
    Require(!value.is_discarded(), "JSON");
    return value;
}

std::string StrictJson::Write(const Json& value) {
    // An indent of -1 puts everything on one line, and false leaves non-ASCII characters
    // unescaped. Without the replace handler, invalid UTF-8 would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int StrictJson::Int(const Json& value) {
    const std::int64_t number = Long(value);
    // 3000000000 passes Long but is refused here, where a bare cast would change its value.
    Require(std::in_range<int>(number), "a 32-bit integer");
    return static_cast<int>(number);
}

std::int64_t StrictJson::Long(const Json& value) {
    // The library stores large positive integers as unsigned, and reading 9223372036854775808 as
    // signed would wrap to a negative number. A 1.0 is refused below as well, being no integer.
    const bool isTooLarge = value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>());
    Require(value.is_number_integer() && !isTooLarge, "an integer");
    return value.get<std::int64_t>();
}

double StrictJson::Number(const Json& value) {
    Require(value.is_number(), "a number");
    return value.get<double>();
}

float StrictJson::Fraction(const Json& value) {
    Require(value.is_number_float(), "a number with a fraction");
    return value.get<float>();
}

// Null is refused here, unlike in a record's text fields, where it becomes an empty text.
std::string StrictJson::Text(const Json& value) {
    Require(value.is_string(), "a text");
    return value.get<std::string>();
}

void StrictJson::Require(bool fits, std::string_view expected) {
    if (!fits) {
        throw FormatError(fmt::format("expected {}", expected));
    }
}
