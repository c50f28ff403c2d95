#pragma once

#include "engine/core/Shared.h"
#include "engine/core/strings/TextForm.h"
#include "engine/render/MeshData.h"
#include "engine/render/gpu/GpuObject.h"

#include <array>
#include <memory>
#include <optional>

/// A box whose sides run along the axes.
struct MeshExtent {
    Vec3 Centre() const { return (Min + Max) / 2.0f; }
    Vec3 Size() const { return Max - Min; }

    Vec3 Min{0};
    Vec3 Max{0};
};

/// Triangles that never change, ready to be drawn.
class Mesh {
public:
    /// "ships/sloop" is the main mesh of content/models/ships/sloop.xml, and "ships/sloop:sails" another of its meshes.
    /// A model is built once. Throws FormatError.
    static Shared<Mesh> Get(std::string_view name);

    explicit Mesh(MeshData source);

    const MeshData& Data() const { return data; }
    const MeshExtent& Extent() const { return extent; }
    int IndexCount(bool withDetail) const;
    /// Only the corners that the triangles at that detail use, and those triangles, numbered anew. Made when first
    /// asked for, since only meshes that are drawn together with others need it.
    const MeshData& UsedCorners(bool withDetail);

    /// The mesh as it is drawn when its radius in the picture is `pixels`: itself when that is large, and when it is
    /// small a copy with its corners gathered in cells of at most `CoarsestCell` pixels (see `Coarsen`), with fewer
    /// triangles the smaller it is. The copies are made when first asked for, and kept only where they save a tenth.
    Mesh& AtPixelRadius(float pixels);
    static constexpr float CoarsestCell = 2;

    /// For the drawing code: makes its vertices and indices current.
    void Bind();

private:
    void Upload();

    MeshData data;
    MeshExtent extent;
    std::array<std::optional<MeshData>, 2> usedCorners;
    /// A coarser copy that keeps more of the triangles than this is not kept, and the finer mesh serves.
    static constexpr float WorthwhileShare = 0.9f;
    static constexpr float LargestCoarse = 64;

    struct Coarser {
        bool IsMade = false;
        std::unique_ptr<Mesh> Copy;
    };

    Mesh& AtLevel(std::size_t level);

    /// For radii of under 64, 32, 16 and 8 pixels.
    std::array<Coarser, 4> coarse;
    GpuObject layout{GpuObject::Kind::VertexArray};
    GpuObject vertexBuffer{GpuObject::Kind::Buffer};
    GpuObject indexBuffer{GpuObject::Kind::Buffer};
};

template <>
struct TextForm<Shared<Mesh>> {
    static Shared<Mesh> Read(std::string_view text) { return Mesh::Get(text); }
};
