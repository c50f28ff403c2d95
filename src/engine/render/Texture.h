#pragma once

#include "engine/core/Shared.h"
#include "engine/core/strings/TextForm.h"
#include "engine/render/gpu/Surface.h"

#include <cstdint>
#include <vector>

class Bitmap;

/// A picture that can be drawn with, or drawn into by a camera. v = 0 is its top row.
///
/// Its pixels are kept in main memory and uploaded when it is drawn, so it can be made and filled without a context.
class Texture {
public:
    struct Sampling {
        bool Repeat = false;
        /// For pictures that are shown much smaller than they are.
        bool Mipmaps = false;
    };

    /// content/textures/<name>.svg, read once. "repeat" and "mipmaps" may follow the name. Throws FormatError.
    static Shared<Texture> Get(std::string_view nameAndOptions);
    static Shared<Texture> FromBitmap(const Bitmap& bitmap);
    static Shared<Texture> FromBitmap(const Bitmap& bitmap, Sampling sampling);
    /// A transparent texture, to be filled piece by piece with `Write`.
    static Shared<Texture> Blank(glm::ivec2 size);
    /// A texture with a depth buffer, for `Camera::Target`.
    static Shared<Texture> Target(glm::ivec2 size);
    static const Shared<Texture>& White();

    Texture(glm::ivec2 size, Sampling sampling);

    glm::ivec2 Size() const { return size; }

    /// Replaces the pixels under `bitmap`, whose top left corner lands on `corner`. Throws if it does not fit.
    void Write(glm::ivec2 corner, const Bitmap& bitmap);
    /// The same from rows of RGBA bytes with straight alpha, top row first.
    void Write(glm::ivec2 corner, glm::ivec2 extent, const std::uint8_t* rgba);
    /// What it shows now, with whatever was drawn into it. Blank without a context.
    Bitmap Read();

    /// For the drawing code: uploads what has changed and makes this the texture of `unit`.
    void Bind(int unit);
    /// For the drawing code: uploads what has changed. Done before a frame's first draw, it costs no wait: a software
    /// rasteriser holds back a change to a texture until every queued draw that reads it has been done.
    void Upload();
    /// For the drawing code: the texture as something to draw into.
    Surface AsSurface();

private:
    void Allocate();
    void UploadSmallerLevels() const;

    glm::ivec2 size;
    Sampling sampling;
    /// Premultiplied, so that filtering leaves no dark fringe. Empty for a target.
    std::vector<std::uint8_t> pixels;
    int firstChangedRow = 0;
    int endOfChangedRows = 0;
    GpuObject image{GpuObject::Kind::Texture};
    GpuObject frameBuffer{GpuObject::Kind::FrameBuffer};
    GpuObject depths{GpuObject::Kind::RenderBuffer};
};

template <>
struct TextForm<Shared<Texture>> {
    static Shared<Texture> Read(std::string_view text) { return Texture::Get(text); }
};
