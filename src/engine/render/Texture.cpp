/*
 * Keeps pictures as premultiplied bytes in main memory and brings them to the GPU when they are
 * needed. `Write` stores pixels and widens one range of changed rows; `Upload`, reached through
 * `Bind` or called ahead of drawing, creates the image or sends that range, then marks it clean.
 * `AsSurface` binds first, so that the image has storage before a frame buffer is attached to it,
 * and `Read` goes through `AsSurface` to fetch the result with straight alpha. Targets have no
 * bytes in memory unless something is written to them.
 */
#include "engine/render/Texture.h"

#include "engine/core/files/Content.h"
#include "engine/os/ImageFormats.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

namespace {

constexpr int Channels = Bitmap::BytesPerPixel;
constexpr int Alpha = 3;
constexpr int Opaque = 255;

std::size_t ByteCount(glm::ivec2 size) {
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * Channels;
}

void Premultiply(const std::uint8_t* from, std::uint8_t* to, int count) {
    for (int pixel = 0; pixel < count; ++pixel, from += Channels, to += Channels) {
        for (int channel = 0; channel < Alpha; ++channel) {
            // Adding half of 255 before dividing rounds to the nearest: 200 at alpha 128 becomes
            // 25727 / 255 = 100.
            to[channel] = static_cast<std::uint8_t>((from[channel] * from[Alpha] + Opaque / 2) / Opaque);
        }
        to[Alpha] = from[Alpha];
    }
}

void Unpremultiply(std::span<std::uint8_t> bytes) {
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += Channels) {
        const int alpha = bytes[pixel + Alpha];
        // Alpha 0 would divide by zero and its colour is lost anyway, while at 255 nothing
        // changes. The cap holds channels brighter than their alpha, which would not fit a byte.
        // Rounding makes the way back inexact: 100 at alpha 128 gives 199, not the 200 it came
        // from.
        for (std::size_t channel = pixel; channel < pixel + Alpha && alpha > 0 && alpha < Opaque; ++channel) {
            bytes[channel] = static_cast<std::uint8_t>(std::min(bytes[channel] * Opaque / alpha, Opaque));
        }
    }
}

/// The next level of a mipmap: each pixel is the mean of the two by two that it covers, or of fewer at an odd edge.
std::vector<std::uint8_t> HalfSize(std::span<const std::uint8_t> pixels, glm::ivec2 size, glm::ivec2 half) {
    std::vector<std::uint8_t> smaller(ByteCount(half));
    for (int y = 0; y < half.y; ++y) {
        for (int x = 0; x < half.x; ++x) {
            // The limit matters once a side is down to one pixel: with one column, `right` is 0
            // like `2 * x`, and the pixel counts twice, which leaves the mean correct.
            const int right = std::min(2 * x + 1, size.x - 1);
            const int top = std::min(2 * y + 1, size.y - 1);
            // Each offset is the bytes of the whole rows above plus the bytes to the left in its
            // own row.
            const std::array<std::size_t, 4> corners = {
                ByteCount({size.x, 2 * y}) + ByteCount({2 * x, 1}), ByteCount({size.x, 2 * y}) + ByteCount({right, 1}),
                ByteCount({size.x, top}) + ByteCount({2 * x, 1}), ByteCount({size.x, top}) + ByteCount({right, 1})};
            for (int channel = 0; channel < Channels; ++channel) {
                int sum = 0;
                for (const std::size_t corner : corners) {
                    sum += pixels[corner + channel];
                }
                // Adding 2 rounds the mean to the nearest. Since the colours are premultiplied,
                // transparent pixels add no colour of their own to it.
                smaller[ByteCount({half.x, y}) + ByteCount({x, 1}) + channel] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return smaller;
}

Shared<Texture> Load(std::string_view nameAndOptions) {
    const std::vector<std::string> words = Words(nameAndOptions);
    const std::string file = fmt::format("textures/{}.svg", words.empty() ? "" : words.front());
    const std::optional<std::string> drawing = Content::Read(file);
    if (!drawing) {
        throw FormatError("there is no file " + file);
    }
    Texture::Sampling sampling;
    for (std::size_t i = 1; i < words.size(); ++i) {
        (IndexOfName(words[i], "repeat, mipmaps") == 0 ? sampling.Repeat : sampling.Mipmaps) = true;
    }
    // The rasteriser is given just the drawing's text, so the file's name is added to its error
    // here.
    try {
        return Texture::FromBitmap(RasterizeSvg(*drawing), sampling);
    } catch (const FormatError& error) {
        throw ContentError(file, error.what());
    }
}

} // namespace

Shared<Texture> Texture::Get(std::string_view nameAndOptions) {
    static std::map<std::string, Shared<Texture>> loaded;
    // The key is the whole text, so one picture with different options makes separate textures. If
    // `Load` throws, the empty entry stays behind and the next call tries again. The map keeps its
    // share of each texture until the program ends.
    Shared<Texture>& texture = loaded[std::string(nameAndOptions)];
    if (!texture) {
        texture = Load(nameAndOptions);
    }
    return texture;
}

Shared<Texture> Texture::FromBitmap(const Bitmap& bitmap) {
    return FromBitmap(bitmap, {});
}

Shared<Texture> Texture::FromBitmap(const Bitmap& bitmap, Sampling sampling) {
    Shared<Texture> texture = MakeShared<Texture>(glm::ivec2(bitmap.Width(), bitmap.Height()), sampling);
    texture->Write({0, 0}, bitmap);
    return texture;
}

Shared<Texture> Texture::Blank(glm::ivec2 size) {
    Shared<Texture> texture = MakeShared<Texture>(size, Sampling());
    // New bytes are zero, which is transparent. The texture's own size is used because the
    // constructor may have raised a side to 1.
    texture->pixels.resize(ByteCount(texture->size));
    return texture;
}

Shared<Texture> Texture::Target(glm::ivec2 size) {
    // Without pixels, `Allocate` reserves storage and uploads nothing.
    return MakeShared<Texture>(size, Sampling());
}

const Shared<Texture>& Texture::White() {
    static const Shared<Texture> white = FromBitmap(Bitmap(1, 1, Color::White));
    return white;
}

Texture::Texture(glm::ivec2 size, Sampling sampling) : size(glm::max(size, 1)), sampling(sampling) {}

void Texture::Write(glm::ivec2 corner, const Bitmap& bitmap) {
    Write(corner, {bitmap.Width(), bitmap.Height()}, bitmap.Data());
}

void Texture::Write(glm::ivec2 corner, glm::ivec2 extent, const std::uint8_t* rgba) {
    // The smaller of `corner` and `extent` is negative if either is. Once that is ruled out, `size
    // - corner` cannot overflow, as `corner + extent` could.
    if (glm::any(glm::lessThan(glm::min(corner, extent), glm::ivec2(0))) ||
        glm::any(glm::greaterThan(extent, size - corner))) {
        throw std::out_of_range("the pixels do not fit the texture");
    }
    // Gives a texture without pixels its transparent bytes at the first write; later it changes
    // nothing.
    pixels.resize(ByteCount(size));
    for (int row = 0; row < extent.y; ++row) {
        const std::size_t start = ByteCount({size.x, corner.y + row}) + ByteCount({corner.x, 1});
        Premultiply(rgba + ByteCount({extent.x, row}), pixels.data() + start, extent.x);
    }
    // An end of 0 means that nothing has changed, and then the old first row is ignored. Writes to
    // rows 2 to 3 and 10 to 11 leave the range 2 up to 12, with the untouched rows between them
    // included.
    firstChangedRow = endOfChangedRows > 0 ? std::min(firstChangedRow, corner.y) : corner.y;
    endOfChangedRows = std::max(endOfChangedRows, corner.y + extent.y);
}

Bitmap Texture::Read() {
    Bitmap picture(size.x, size.y);
    if (GpuObject::HasContext()) {
        // `AsSurface` also uploads pending writes, so they are in the result. Row 0 of the frame
        // buffer is the texture's top row, and the picture needs no flip.
        glBindFramebuffer(GL_FRAMEBUFFER, AsSurface().FrameBuffer);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
        Unpremultiply({picture.Data(), ByteCount(size)});
    }
    return picture;
}

void Texture::Bind(int unit) {
    // The unit has to be chosen before `Upload`, which binds the image too and would otherwise
    // replace the texture of another unit. The bind after it is still needed, as `Upload` returns
    // early when nothing has changed.
    glActiveTexture(GL_TEXTURE0 + unit);
    Upload();
    glBindTexture(GL_TEXTURE_2D, image.Name());
}

void Texture::Upload() {
    // A new image goes through `Allocate` even when no row has changed; that is how blank textures
    // and targets get their storage.
    const bool isNew = !image.Exists();
    if (!isNew && endOfChangedRows == 0) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, image.Name());
    if (isNew) {
        Allocate();
    } else if (endOfChangedRows > 0) {
        // Whole rows lie next to each other in memory, so one call sends them: rows 2 up to 12 of
        // a texture 100 wide start at byte 800. Anything drawn into those rows on the GPU is
        // overwritten.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstChangedRow, size.x, endOfChangedRows - firstChangedRow, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.data() + ByteCount({size.x, firstChangedRow}));
    }
    endOfChangedRows = 0;
    if (sampling.Mipmaps) {
        UploadSmallerLevels();
    }
}

/// Made here rather than by the driver: a software rasteriser first builds the code for that at the cost of a long
/// frame.
void Texture::UploadSmallerLevels() const {
    std::vector<std::uint8_t> level;
    glm::ivec2 levelSize = size;
    // The levels must go down to one by one, or the mipmapped filter finds the texture incomplete:
    // 8 by 2 gives 4 by 1, 2 by 1 and 1 by 1. `HalfSize` returns a new vector, so `level` can be
    // its source and then take its result.
    for (int index = 1; !pixels.empty() && glm::any(glm::greaterThan(levelSize, glm::ivec2(1))); ++index) {
        const glm::ivec2 half = glm::max(levelSize / 2, 1);
        level = HalfSize(index == 1 ? std::span(pixels) : std::span(level), levelSize, half);
        levelSize = half;
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, half.x, half.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
}

Surface Texture::AsSurface() {
    // This replaces the texture of unit 0, so callers must bind theirs afterwards. The frame
    // buffer and depths are set up once, which is enough because the size stays fixed.
    Bind(0);
    if (!frameBuffer.Exists()) {
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.Name(), 0);
        glBindRenderbuffer(GL_RENDERBUFFER, depths.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depths.Name());
    }
    return {.FrameBuffer = frameBuffer.Name(), .Size = size, .IsTexture = true};
}

void Texture::Allocate() {
    // With a null pointer the contents are undefined, so a target has to be cleared or fully drawn
    // before it is read.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.empty() ? nullptr : pixels.data());
    const GLint wrap = sampling.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The default filter expects smaller levels, and a texture without them would be incomplete,
    // so plain linear has to be set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}
