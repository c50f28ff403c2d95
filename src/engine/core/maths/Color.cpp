/*
 * Converts colours between float channels and their hex or packed byte forms.
 */
#include "engine/core/maths/Color.h"

#include "engine/core/maths/Math.h"

#include <charconv>
#include <fmt/format.h>

namespace {

std::uint32_t ToByte(float channel) {
    // Clamping first turns 1.5 into 255 and NaN into 0. Rounding, not truncating, brings a channel
    // made from a byte back to that byte.
    return static_cast<std::uint32_t>(std::lrint(Clamp01(channel) * 255));
}

} // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    // Parsing stops at the first character that is no hex digit, so "#12345g" is refused.
    if (std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) {
        return std::nullopt;
    }
    if (hasAlpha) {
        // For "#ff000080" the shift leaves 0xff0000, and the low byte 0x80 gives an opacity of
        // about 0.5.
        return FromRgb(static_cast<int>(value >> 8)).WithAlpha(static_cast<float>(value & 0xFF) / 255);
    }
    return FromRgb(static_cast<int>(value));
}

std::string Color::ToHex() const {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

std::uint32_t Color::Packed() const {
    return ToByte(r) | ToByte(g) << 8 | ToByte(b) << 16 | ToByte(a) << 24;
}
