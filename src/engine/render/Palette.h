#pragma once

#include "engine/core/maths/Math.h"

#include <array>
#include <cstdint>
#include <string_view>

/// The colour of a face: a fixed tint, times whatever the material puts in a slot.
struct Paint {
    Paint Shaded(float brightness) const { return {Tint * Vec4(Vec3(brightness), 1), Slot}; }

    Vec4 Tint{1};
    std::uint8_t Slot = 0;
};

/// The named colours of content/models/palette.xml. A slot is a colour that a material may repaint.
class Palette {
public:
    /// As many as the array `Paints` in the shaders holds.
    static constexpr int SlotCount = 16;
    using Slots = std::array<Vec4, SlotCount>;

    /// Reads a name, "#rrggbb" or "#rrggbbaa", darkened if "*0.8" follows. Throws FormatError.
    static Paint Read(std::string_view text);
    static const Slots& DefaultSlots();
};
