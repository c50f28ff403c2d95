/*
 * Finds sprites by name, keeps them for the whole run and hands out their pixels at the scale
 * asked for. A sprite from an SVG keeps the text and is rasterised on demand: small sizes go to
 * the shared atlas under the sprite's id, larger ones into a texture of its own. Sprites made from
 * bitmaps or textures have an empty `svg`, which is how the methods tell them apart, and always
 * give the one cell they were made with.
 */
#include "engine/ui/draw/Sprite.h"

#include "engine/core/Log.h"
#include "engine/core/files/Content.h"
#include "engine/core/strings/Xml.h"
#include "engine/os/ImageFormats.h"
#include "engine/render/Texture.h"

#include <map>

namespace {

/// Sizes are rounded up to one of this many steps to a doubling, so that few pictures of one sprite are kept.
constexpr float StepsPerDoubling = 6;
constexpr float LongestSide = 2048;
// The bottom left corner gets v = 1, so v runs downwards from the picture's top.
const Bounds WholeTexture{{0, 1}, {1, 0}};

Shared<Sprite> ReadPng(std::string_view name) {
    const std::string file = fmt::format("sprites/{}.png", name);
    const std::optional<std::string> bytes = Content::Read(file);
    try {
        return bytes ? Sprite::FromBitmap(DecodeImage(*bytes)) : nullptr;
    } catch (const FormatError& error) {
        Log::Error("{}: {}", file, error.what());
        return nullptr;
    }
}

} // namespace

Shared<Sprite> Sprite::Find(std::string_view name) {
    static std::map<std::string, Shared<Sprite>, std::less<>> loaded;
    if (const auto known = loaded.find(name); known != loaded.end()) {
        return known->second;
    }
    const std::optional<std::string> text = Content::Read(fmt::format("sprites/{}.svg", name));
    // A null result is kept too, so a name that failed is not read again. An SVG that exists but
    // is broken does not fall back to the PNG.
    return loaded[std::string(name)] = text ? FromSvg(name, *text) : ReadPng(name);
}

Shared<Sprite> Sprite::Get(std::string_view name) {
    const Shared<Sprite> sprite = Find(name);
    if (!sprite) {
        throw FormatError(fmt::format("there is no sprite \"{}\"", name));
    }
    return sprite;
}

Shared<Sprite> Sprite::FromSvg(std::string_view name, std::string svg) {
    static int lastId = 0;
    const auto sprite = MakeShared<Sprite>();
    try {
        const XmlElement root = XmlElement::Parse(svg, fmt::format("sprites/{}.svg", name));
        sprite->wholeSize = {root.Get<float>("width"), root.Get<float>("height")};
        sprite->slice = root.Get("data-slice", Edges());
        sprite->bleed = root.Get("data-bleed", Edges());
        // Falls back to the width and height, which must be read before it.
        sprite->viewBox = root.Get("viewBox", Vec4(0, 0, sprite->wholeSize));
        // `Size` takes off the bleed, so a width of 100 with a bleed of 50 on either side is
        // refused. `Rasterize` divides by the viewBox, whose sides must not be zero either.
        if (Bounds{Vec2(0), glm::min(sprite->Size(), Vec2(sprite->viewBox.z, sprite->viewBox.w))}.IsEmpty()) {
            root.Fail("the picture has no size");
        }
    } catch (const FormatError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
    sprite->name = name;
    sprite->svg = std::move(svg);
    // The atlas tells pictures apart by this id, so each SVG sprite needs its own.
    sprite->id = ++lastId;
    return sprite;
}

Shared<Sprite> Sprite::FromBitmap(const Bitmap& bitmap) {
    return FromTexture(Texture::FromBitmap(bitmap, {.Mipmaps = true}));
}

Shared<Sprite> Sprite::FromTexture(const Shared<Texture>& texture) {
    const auto sprite = MakeShared<Sprite>();
    // One texture pixel counts as one canvas unit, and no side is less than 1.
    sprite->wholeSize = glm::max(texture->Size(), 1);
    sprite->own = {texture, WholeTexture, {}};
    return sprite;
}

const Atlas::Cell& Sprite::CellAt(Vec2 scale) {
    if (svg.empty()) {
        return own;
    }
    // A scale of 1.5 is 3.51 steps above 1, rounded up to 4, which gives 2^(4/6) = 1.59: a side of
    // 100 units gets 159 pixels. The clamp below also catches a scale of 0, which comes out as 0
    // here.
    const Vec2 stepped = glm::exp2(glm::ceil(glm::log2(scale) * StepsPerDoubling) / StepsPerDoubling);
    const glm::ivec2 pixels = glm::ceil(wholeSize * glm::clamp(stepped, 1.0F / wholeSize, LongestSide / wholeSize));
    if (std::max(pixels.x, pixels.y) <= Atlas::LargestPicture) {
        return Atlas::Get().Picture(id, pixels, [&] { return Rasterize(pixels); });
    }
    // It only grows, so that images of several shapes do not take turns in drawing it afresh.
    if (glm::any(glm::lessThan(own.Pixels.Max, Vec2(pixels)))) {
        // Each side grows by itself: with 1000 x 800 at hand, a request for 900 x 1200 draws 1000
        // x 1200. The cell may thus hold more pixels than were asked for.
        const glm::ivec2 grown = glm::max(pixels, glm::ivec2(own.Pixels.Max));
        own = {Texture::FromBitmap(Rasterize(grown)), WholeTexture, {Vec2(0), grown}};
    }
    return own;
}

// The rasteriser keeps the drawing's shape, which whole pixels rarely have. Stretching the drawing itself to them
// leaves no half-covered last row.
Shared<Texture> Sprite::AsTexture(int pixels) const {
    // Nothing is kept here, so each call on an SVG rasterises it again.
    return svg.empty() ? own.Page : Texture::FromBitmap(Rasterize({pixels, pixels}));
}

Bitmap Sprite::Rasterize(glm::ivec2 pixels) const {
    const Vec2 stretch = Vec2(pixels) / Vec2(viewBox.z, viewBox.w);
    const size_t first = svg.find('>', svg.find("<svg")) + 1;
    // Takes what lies between the root's opening tag and the last closing one, and wraps it in a
    // root of the wanted pixel size. A viewBox of 10 20 50 40 at 100 x 120 pixels is moved by -10
    // -20 and then scaled by 2 and 3, so its far corner (60, 60) lands on (100, 120).
    const std::string_view drawing = std::string_view(svg).substr(first, svg.rfind("</svg>") - first);
    try {
        return RasterizeSvg(
            fmt::format(R"x(<svg width="{}" height="{}"><g transform="scale({} {}) translate({} {})">{}</g></svg>)x",
                        pixels.x, pixels.y, stretch.x, stretch.y, -viewBox.x, -viewBox.y, drawing));
    } catch (const FormatError& error) {
        Log::Error("sprites/{}.svg: {}", name, error.what());
        return {1, 1};
    }
}

Shared<Sprite> TextForm<Shared<Sprite>>::Read(std::string_view text) {
    return text.empty() ? nullptr : Sprite::Get(text);
}
