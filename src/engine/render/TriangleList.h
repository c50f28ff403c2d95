#pragma once

#include "engine/core/Shared.h"

#include <glm/gtc/type_precision.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <vector>

class Material;
class Texture;

/// A corner of an unlit triangle.
struct FlatVertex {
    glm::vec3 Position{};
    glm::vec2 Uv{};
    /// Multiplies the texture; straight alpha.
    glm::u8vec4 Tint{255};
    /// 255 drains all colour.
    std::uint8_t Grey = 0;
    /// 255 adds light to what lies behind instead of covering it.
    std::uint8_t Glow = 0;
};

/// Unlit, blended triangles in drawing order. Neighbours that share texture and material become one draw call.
class TriangleList {
public:
    struct Batch {
        Shared<Texture> Picture;
        Shared<Material> Look;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };

    /// Empties the list but keeps its memory.
    void Clear();
    bool IsEmpty() const { return indices.empty(); }

    /// Applies to what is added next. No texture is plain white.
    void SetTexture(const Shared<Texture>& texture);
    /// Applies to what is added next. Its vertex shader is "flat". No material draws texture times tint.
    void SetMaterial(const Shared<Material>& material);

    /// `triangles` holds three indices into `corners` for each triangle, in either winding.
    void Add(std::span<const FlatVertex> corners, std::span<const std::uint32_t> triangles);
    /// Every four corners are one quad, given in order round its rim.
    void AddQuads(std::span<const FlatVertex> corners);

    const std::vector<FlatVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

    /// Takes the vertices into the world, or into screen pixels for an overlay.
    glm::mat4 ToWorld{1};

private:
    void Extend(std::size_t indexCount);

    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    Shared<Texture> picture;
    Shared<Material> look;
};
