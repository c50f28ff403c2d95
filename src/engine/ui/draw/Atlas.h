#pragma once

#include "engine/core/Shared.h"
#include "engine/ui/layout/Bounds.h"

#include <functional>
#include <optional>
#include <unordered_map>

class Bitmap;
class Texture;
class Typeface;

/// The one texture that glyphs and sprites share, so that a screen is drawn in a few calls.
/// When it is full a fresh one takes over, and fills with whatever is still being shown.
class Atlas {
public:
    /// Where a picture lies in a texture. `Uv.Min` belongs to its bottom left corner.
    struct Cell {
        Shared<Texture> Page;
        Bounds Uv;
        /// For a glyph: its pixels, seen from the pen.
        Bounds Pixels;
    };

    /// The longest side of a picture that is worth a place here.
    static constexpr int LargestPicture = 768;

    static Atlas& Get();

    /// These stay valid until the next call.
    const Cell& Glyph(Typeface& face, uint32_t glyph, int pixelSize, float outline);
    const Cell& Picture(int id, glm::ivec2 size, const std::function<Bitmap()>& draw);

private:
    struct Shelf {
        int Top = 0;
        int Height = 0;
        int Used = 0;
    };

    Cell Store(const Bitmap& bitmap);
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);

    Shared<Texture> page;
    std::vector<Shelf> shelves;
    std::unordered_map<uint64_t, Cell> glyphs;
    std::unordered_map<uint64_t, Cell> pictures;
};
