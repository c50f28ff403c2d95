/*
 * Turns a drawing into an icon in three passes: crop to what is visible, scale into the middle of
 * the wanted size, then lay a dark outline behind it. Colours are mixed premultiplied and turned
 * back to straight ones before they are stored.
 */
#include "tools/pictures/Cutout.h"

#include "engine/core/maths/Math.h"

#include <stdexcept>

namespace {

constexpr Color OutlineColor = Color::FromRgb(0x0B2033);
constexpr int SamplesPerSide = 4;

Bitmap Trimmed(const Bitmap& drawing) {
    glm::ivec2 low(drawing.Width(), drawing.Height());
    glm::ivec2 high(-1);
    for (int y = 0; y < drawing.Height(); ++y) {
        const std::span<const std::uint8_t> row = drawing.Row(y);
        for (int x = 0; x < drawing.Width(); ++x) {
            // The last byte of a pixel holds its opacity. Anything above 0 counts as visible.
            if (row[(x + 1) * Bitmap::BytesPerPixel - 1] != 0) {
                low = {std::min(low.x, x), std::min(low.y, y)};
                high = {std::max(high.x, x), y};
            }
        }
    }
    // high keeps its starting value of -1 only if no visible pixel was found.
    if (high.x < 0) {
        throw std::runtime_error("the picture is empty");
    }
    // Both corners are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
    return drawing.Cropped(low.x, low.y, high.x - low.x + 1, high.y - low.y + 1);
}

// Lets sampling and the outline search run past the edges, where they find nothing.
Color PixelOrClear(const Bitmap& picture, int x, int y) {
    return x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height() ? picture.At(x, y) : Color::Clear;
}

// Weighs a colour by its opacity, so that clear pixels add no tint to an average.
Color Premultiplied(Color color) {
    return (color * color.a).WithAlpha(color.a);
}

Color Straight(Color premultiplied) {
    return (premultiplied * SafeDivide(1, premultiplied.a)).WithAlpha(premultiplied.a);
}

/// The mean colour of a square of the picture.
Color Average(const Bitmap& picture, Vec2 corner, float side) {
    Color sum = Color::Clear;
    for (int sample = 0; sample < SamplesPerSide * SamplesPerSide; ++sample) {
        const Vec2 cell(sample % SamplesPerSide, sample / SamplesPerSide);
        // Samples sit in the middle of their cells: a side of 8 has cells of 2, and samples at 1,
        // 3, 5 and 7.
        const Vec2 place = corner + (cell + 0.5f) * side / static_cast<float>(SamplesPerSide);
        sum = sum + Premultiplied(PixelOrClear(picture, FloorToInt(place.x), FloorToInt(place.y)));
    }
    return Straight(sum * (1.0f / (SamplesPerSide * SamplesPerSide)));
}

Bitmap Fitted(const Bitmap& picture, glm::ivec2 size, float margin) {
    const Vec2 whole(picture.Width(), picture.Height());
    const Vec2 ratios = whole / (Vec2(size) - 2 * margin);
    // Source pixels for each pixel of the result. The greater ratio makes both sides fit: 400x200
    // into 108x108 with a margin of 4 gives ratios of 4 and 2, so the step is 4 and the picture
    // becomes 100x50.
    const float step = std::max(ratios.x, ratios.y);
    Bitmap fitted(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            fitted.Set(x, y, Average(picture, whole / 2.0f + (Vec2(x, y) - Vec2(size) / 2.0f) * step, step));
        }
    }
    return fitted;
}

/// The greatest opacity within `width` of a pixel.
float CoverNear(const Bitmap& picture, int x, int y, float width) {
    const int reach = CeilToInt(width);
    float cover = 0;
    for (int down = -reach; down <= reach; ++down) {
        for (int across = -reach; across <= reach; ++across) {
            // Fades over one pixel for a soft rim. With a width of 2, a distance of 1 counts
            // fully, 2 counts half and 3 not at all.
            const float nearness = Clamp01(width + 0.5f - glm::length(Vec2(across, down)));
            cover = std::max(cover, nearness * PixelOrClear(picture, x + across, y + down).a);
        }
    }
    return cover;
}

} // namespace

Bitmap MakeCutout(const Bitmap& drawing, glm::ivec2 size, float outlineWidth) {
    // The margin leaves clear room for the outline, and 2 pixels beyond it.
    const Bitmap fitted = Fitted(Trimmed(drawing), size, outlineWidth + 2);
    Bitmap cutout(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Color own = fitted.At(x, y);
            // The outline shows only as far as the pixel lets it through: an opacity of 0.25 under
            // full cover leaves 0.75 for the outline.
            const float behind = own.a < 1 ? CoverNear(fitted, x, y, outlineWidth) * (1 - own.a) : 0;
            cutout.Set(x, y, Straight(Premultiplied(own) + OutlineColor * behind));
        }
    }
    return cutout;
}
