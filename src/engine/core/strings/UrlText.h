#pragma once

#include <string>
#include <string_view>

/// Turns "%7B" and "+" back into the bytes that they stand for. A "%" without two hexadecimal digits stays.
std::string UrlDecode(std::string_view text);
