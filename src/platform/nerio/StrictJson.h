#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

/// Keeps the order of its keys.
using Json = nlohmann::ordered_json;

/// Reads JSON without the library's silent conversions. What does not fit throws FormatError, whose message never
/// quotes the text: that may hold a token.
class StrictJson {
public:
    static Json Parse(std::string_view text);

    /// Compact. Bytes that are not UTF-8 are replaced.
    static std::string Write(const Json& value);

    static int Int(const Json& value);
    static std::int64_t Long(const Json& value);
    static double Number(const Json& value);
    /// Only a number that was written with a fraction or an exponent.
    static float Fraction(const Json& value);
    static std::string Text(const Json& value);

    static void Require(bool fits, std::string_view expected);
};
