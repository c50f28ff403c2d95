#pragma once

#include "engine/core/Shared.h"
#include "engine/core/strings/TextForm.h"

class Texture;

/// One picture of the particle sheet, as the corners of its cell.
struct ParticlePicture {
    Vec2 Min{0};
    Vec2 Max{0};
};

/// The pictures of content/textures/particles in one texture, so that all particles can share a draw call.
class ParticleSheet {
public:
    /// Throws FormatError if there is no such picture.
    static ParticlePicture Find(std::string_view name);
    static const Shared<Texture>& GetTexture();
};

template <>
struct TextForm<ParticlePicture> {
    static ParticlePicture Read(std::string_view text) { return ParticleSheet::Find(text); }
};
