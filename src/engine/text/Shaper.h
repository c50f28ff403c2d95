#pragma once

#include "engine/text/Markup.h"

#include <span>
#include <vector>

class Font;
class Typeface;

/// Turns one line of characters into glyphs, in the order in which they show from left to right.
namespace Shaper {

/// Lengths are in ems.
struct Glyph {
    Typeface* Face = nullptr;
    uint32_t Index = 0;
    /// Which character of the line it came from.
    size_t Source = 0;
    float Advance = 0;
    float OffsetX = 0;
    float OffsetY = 0;
};

std::vector<Glyph> Shape(std::span<const Markup::Character> line, Font& font, bool rightToLeft);

/// Whether the first letter that has a direction is written from right to left.
bool StartsRightToLeft(std::span<const Markup::Character> paragraph);

} // namespace Shaper
