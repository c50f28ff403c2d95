/*
 * Keeps all pixels in one block of bytes, which the accessors reach through the bounds check in
 * OffsetOf. Set and the constructor copy a packed colour as four bytes, and At reads them back one
 * by one, so Packed must agree with that order in memory.
 */
#include "engine/os/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <stdexcept>

// A negative size counts as 0. The byte count uses the limited members, hence `this->`, and is
// widened before it is multiplied so that it does not overflow an int.
Bitmap::Bitmap(int width, int height, Color fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      bytes(static_cast<std::size_t>(this->width) * this->height * BytesPerPixel) {
    const std::uint32_t pixel = fill.Packed();
    // The vector starts out as zeros, so a colour that packs to 0 needs no loop.
    for (std::size_t offset = 0; pixel != 0 && offset < bytes.size(); offset += BytesPerPixel) {
        std::memcpy(&bytes[offset], &pixel, BytesPerPixel);
    }
}

std::size_t Bitmap::OffsetOf(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) {
        throw std::out_of_range(fmt::format("Pixel {}, {} lies outside a picture of {} x {}", x, y, width, height));
    }
    // In a picture 10 wide, pixel 3, 2 starts at (2 * 10 + 3) * 4 = 92.
    return (static_cast<std::size_t>(y) * width + x) * BytesPerPixel;
}

std::span<std::uint8_t> Bitmap::Row(int y) {
    return std::span(bytes).subspan(OffsetOf(0, y), width * BytesPerPixel);
}

std::span<const std::uint8_t> Bitmap::Row(int y) const {
    return std::span(bytes).subspan(OffsetOf(0, y), width * BytesPerPixel);
}

Color Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = &bytes[OffsetOf(x, y)];
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Bitmap::Set(int x, int y, Color color) {
    const std::uint32_t pixel = color.Packed();
    std::memcpy(&bytes[OffsetOf(x, y)], &pixel, BytesPerPixel);
}

void Bitmap::FlipRows() {
    std::vector<std::uint8_t> spare(width * BytesPerPixel);
    // Swaps rows from the outside in; with 5 rows, 0 and 4, then 1 and 3, while the middle one
    // stays. The test for emptiness matters for a picture with height but no width, where Row
    // would throw.
    for (int y = 0; !IsEmpty() && y < height / 2; ++y) {
        std::ranges::copy(Row(y), spare.begin());
        std::ranges::copy(Row(height - 1 - y), Row(y).begin());
        std::ranges::copy(spare, Row(height - 1 - y).begin());
    }
}

Bitmap Bitmap::Cropped(int x, int y, int partWidth, int partHeight) const {
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    // The right and bottom edges are limited before the left and top are taken off: x = -2 with a
    // width of 5 leaves columns 0 to 2. A part wholly outside gets a size of 0 or less and becomes
    // empty.
    Bitmap part(std::min(x + partWidth, width) - left, std::min(y + partHeight, height) - top);
    for (int row = 0; !part.IsEmpty() && row < part.height; ++row) {
        std::memcpy(part.Row(row).data(), &bytes[OffsetOf(left, top + row)], part.Row(row).size());
    }
    return part;
}
