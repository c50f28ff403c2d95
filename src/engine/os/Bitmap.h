#pragma once

#include "engine/core/maths/Color.h"

#include <cstdint>
#include <span>
#include <vector>

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, opacity), not premultiplied.
/// ImageFormats.h reads and writes files.
class Bitmap {
public:
    static constexpr int BytesPerPixel = 4;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Color::Clear);

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return bytes.empty(); }

    /// All rows, without padding.
    std::uint8_t* Data() { return bytes.data(); }
    const std::uint8_t* Data() const { return bytes.data(); }

    /// These throw outside the picture.
    std::span<std::uint8_t> Row(int y);
    std::span<const std::uint8_t> Row(int y) const;
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

    /// Turns the order of the rows round; OpenGL has them from the bottom.
    void FlipRows();

    /// The part whose top left corner is at x, y. What lies outside the picture is left out.
    Bitmap Cropped(int x, int y, int partWidth, int partHeight) const;

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t OffsetOf(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};
