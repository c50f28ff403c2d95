/*
 * Packs glyphs and pictures into one texture page, drawing each at its first request and finding
 * it in a map afterwards. Store pads a bitmap, reserves a place on a shelf and writes it there.
 * When the page has no room, the whole atlas starts over and its entries are drawn again on
 * demand, so a returned reference holds only until a later request has to store something.
 */
#include "engine/ui/draw/Atlas.h"

#include "engine/os/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"

#include <algorithm>

namespace {

constexpr glm::ivec2 PageSize{4096, 2048};
/// Shelves come in steps of this height, so that pictures of nearly one size share them.
constexpr int ShelfStep = 8;
constexpr float OutlineStepsPerPixel = 4;

// Each part gets 16 bits, so it has to stay below 65536 or it would run into its neighbour.
uint64_t Key(uint64_t first, uint64_t second, uint64_t third, uint64_t fourth) {
    return first << 48 | second << 32 | third << 16 | fourth;
}

/// With a clear rim, so that a glyph that is moved or scaled keeps its soft edge.
Bitmap WhiteWithRim(const Typeface::Picture& glyph) {
    // The rim is clear white, not clear black, so that filtering fades the edge without darkening
    // it. Only alpha is written below.
    Bitmap bitmap(glyph.Width + 2, glyph.Height + 2, Color::White.WithAlpha(0));
    for (int y = 0; y < glyph.Height; ++y) {
        const std::span<uint8_t> row = bitmap.Row(y + 1);
        for (int x = 0; x < glyph.Width; ++x) {
            row[(x + 1) * Bitmap::BytesPerPixel + 3] = glyph.Coverage[y * glyph.Width + x];
        }
    }
    return bitmap;
}

/// Repeats the outermost pixels all round, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& picture) {
    constexpr int Pixel = Bitmap::BytesPerPixel;
    Bitmap padded(picture.Width() + 2, picture.Height() + 2);
    for (int y = 0; y < padded.Height(); ++y) {
        // The clamp repeats the first and last row: a picture of 3 rows is read as 0, 0, 1, 2, 2.
        // The picture needs at least one pixel.
        const std::span<const uint8_t> from = picture.Row(Clamp(y - 1, 0, picture.Height() - 1));
        const std::span<uint8_t> to = padded.Row(y);
        std::ranges::copy(from.first(Pixel), to.begin());
        std::ranges::copy(from, to.begin() + Pixel);
        std::ranges::copy(from.last(Pixel), to.end() - Pixel);
    }
    return padded;
}

} // namespace

Atlas& Atlas::Get() {
    static Atlas atlas;
    return atlas;
}

const Atlas::Cell& Atlas::Glyph(Typeface& face, uint32_t glyph, int pixelSize, float outline) {
    // Rounded to quarters of a pixel, so that nearly equal outlines share a cell: 1.1 becomes 4
    // steps and is drawn as 1.
    const int outlineSteps = RoundToInt(outline * OutlineStepsPerPixel);
    const uint64_t key = Key(face.Id(), glyph, pixelSize, outlineSteps);
    if (const auto known = glyphs.find(key); known != glyphs.end()) {
        return known->second;
    }
    const Typeface::Picture picture =
        face.Draw(glyph, pixelSize, static_cast<float>(outlineSteps) / OutlineStepsPerPixel);
    Cell cell;
    // A glyph without pixels is kept as an empty cell, which saves drawing it again.
    if (!picture.Coverage.empty()) {
        cell = Store(WhiteWithRim(picture));
        // Grown by the rim on each side, so the glyph itself keeps its place and size.
        cell.Pixels = {Vec2(picture.Left - 1, picture.Top - picture.Height - 1),
                       Vec2(picture.Left + picture.Width + 1, picture.Top + 1)};
    }
    // Entered only after Store, which may have emptied the map.
    return glyphs[key] = cell;
}

const Atlas::Cell& Atlas::Picture(int id, glm::ivec2 size, const std::function<Bitmap()>& draw) {
    const uint64_t key = Key(0, id, size.x, size.y);
    if (const auto known = pictures.find(key); known != pictures.end()) {
        return known->second;
    }
    const Cell cell = Store(draw());
    return pictures[key] = cell;
}

Atlas::Cell Atlas::Store(const Bitmap& bitmap) {
    const Bitmap padded = Padded(bitmap);
    const glm::ivec2 size(padded.Width(), padded.Height());
    std::optional<glm::ivec2> corner = page ? Reserve(size) : std::nullopt;
    if (!corner) {
        *this = Atlas();
        // Reached for the very first bitmap as well as for a full page.
        page = Texture::Blank(PageSize);
        corner = Reserve(size);
    }
    // Throws if the bitmap is too high even for an empty page.
    page->Write(corner.value(), padded);
    // The area leaves out the padding: 34 pixels from column 0 give 1 / 4096 to 33 / 4096. Top and
    // bottom are swapped below, as rows count downwards.
    const Vec2 first = Vec2(*corner + 1) / Vec2(PageSize);
    const Vec2 last = Vec2(*corner + size - 1) / Vec2(PageSize);
    return {page, {{first.x, last.y}, {last.x, first.y}}, {}};
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    // Rounds up to whole steps: 18 becomes 24.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& open) {
        // A shelf may be at most half as high again as needed, so low pictures do not waste tall
        // ones: 24 goes on a shelf of 24 or 32, not 40.
        return open.Height >= height && open.Height * 2 <= height * 3 && open.Used + size.x <= PageSize.x;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().Top + shelves.back().Height;
        if (top + height > PageSize.y) {
            return std::nullopt;
        }
        // New shelves go at the end, which keeps the last one the lowest, as the sum for `top`
        // requires.
        shelf = shelves.insert(shelves.end(), {top, height, 0});
    }
    shelf->Used += size.x;
    return glm::ivec2(shelf->Used - size.x, shelf->Top);
}
