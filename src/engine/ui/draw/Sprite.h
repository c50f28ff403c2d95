#pragma once

#include "engine/ui/draw/Atlas.h"

#include <string>

/// A picture for an Image: an SVG of content/sprites, a bitmap made at run time, or a texture.
///
/// An SVG is drawn afresh for each size at which it is shown. Its root element may have `data-slice`, the borders
/// that keep their size when the rest stretches, and `data-bleed`, a rim (a shadow) that lies outside the image's
/// rectangle. Both are written like a padding, in the SVG's own units.
class Sprite {
public:
    /// "icons/gold" is content/sprites/icons/gold.svg, or else gold.png. Null if there is no such file.
    static Shared<Sprite> Find(std::string_view name);
    /// Throws FormatError if there is no such file.
    static Shared<Sprite> Get(std::string_view name);
    /// Null, and an error in the log that names `name`, if the text is no SVG with a width and a height.
    static Shared<Sprite> FromSvg(std::string_view name, std::string svg);
    static Shared<Sprite> FromBitmap(const Bitmap& bitmap);
    /// Shows whatever the texture holds from frame to frame, such as a camera's target or a video.
    static Shared<Sprite> FromTexture(const Shared<Texture>& texture);

    /// Empty unless it came from an SVG.
    const std::string& Name() const { return name; }
    /// In canvas units, without the bleed.
    Vec2 Size() const { return wholeSize - bleed.Total(); }
    Vec2 WholeSize() const { return wholeSize; }
    const Edges& Slice() const { return slice; }
    const Edges& Bleed() const { return bleed; }
    bool IsSliced() const { return slice != Edges(); }

    /// Its pixels, at least `scale` of them to one of its units across and up. A stretched sprite is drawn at the
    /// shape in which it is shown, which costs fewer pixels than drawing it wide enough both ways.
    const Atlas::Cell& CellAt(Vec2 scale);

    /// A square picture of its own, for a material. One that is no SVG gives the texture that it has.
    Shared<Texture> AsTexture(int pixels) const;

private:
    Bitmap Rasterize(glm::ivec2 pixels) const;

    std::string name;
    std::string svg;
    int id = 0;
    Vec2 wholeSize{0};
    /// Left, top, width and height.
    Vec4 viewBox{0};
    Edges slice;
    Edges bleed;
    /// For what is not in the atlas.
    Atlas::Cell own;
};

/// A sprite's name; the empty text is no sprite.
template <>
struct TextForm<Shared<Sprite>> {
    static Shared<Sprite> Read(std::string_view text);
};
