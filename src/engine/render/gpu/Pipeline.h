#pragma once

#include "engine/core/maths/Color.h"
#include "engine/render/MeshData.h"
#include "engine/render/TriangleList.h"
#include "engine/render/View.h"
#include "engine/render/gpu/Surface.h"

class Mesh;
struct DrawStatistics;

/// Issues the draw calls, and owns the buffers that are filled anew for each picture.
class Pipeline {
public:
    /// Where one copy of a mesh stands: the rows of its world matrix.
    struct Placement {
        Placement(const Mat4& toWorld, const Color& tint);

        glm::mat3x4 Rows;
        Color Tint;
    };

    /// A copy of a mesh that is drawn together with others.
    struct Part {
        Mesh* Shape;
        bool WithDetail;
        Placement Place;
    };

    explicit Pipeline(DrawStatistics& statistics);

    bool IsSoftware() const { return isSoftware; }
    /// A software rasteriser shades corners on this thread and pixels on its others, but begins on the pixels only when
    /// it is told to. This lets both go on at once.
    void HandOver();

    /// Without a colour, only the depths are cleared.
    static void Clear(const Surface& surface, std::optional<Color> color);

    /// What follows goes to `surface`, as `view` sees it under the current environment.
    void Begin(const Surface& surface, const View& view);
    /// How much of their colour the shaders drain from what `Begin` starts next, from 0 to 1.
    void SetGreyness(float drained) { greyness = drained; }
    /// A colour as the shaders would give it now.
    Color Shown(Color color) const;

    void DrawMesh(Mesh& mesh, bool withDetail, const Material& material, std::span<const Placement> copies);
    /// Small meshes of one material in one call, in the order given: their corners are copied into one stream, each
    /// with the placement of its copy, so that the shaders see them as they would see instances.
    void DrawParts(const Material& material, std::span<const Part> parts);
    void DrawList(const TriangleList& list, bool hiddenBySolids);
    /// For a vertex shader that makes up its own corners.
    void DrawBare(const Material& material, int triangles);
    /// Covers the surface with `picture` as the material shows it.
    void DrawOverAll(Material& material, const Shared<Texture>& picture);
    /// Draws one triangle with the material that leaves no pixel, so that the shader is ready when it is first
    /// really drawn. A software rasteriser builds the code for a shader only then, at the cost of a long frame.
    void Warm(const Material& material);

private:
    struct PlacedVertex {
        MeshVertex Corner;
        Placement Place;
    };

    bool Use(const Material& material, bool hiddenBySolids, bool twoSided);
    void Upload(const TriangleList& list);
    void UploadParts(std::span<const Part> parts);
    void Count(int triangles);

    DrawStatistics& statistics;
    bool isSoftware;
    int trianglesSinceHandOver = 0;
    float greyness = 0;
    GpuObject viewBlock{GpuObject::Kind::Buffer};
    GpuObject placements{GpuObject::Kind::Buffer};
    GpuObject listLayout{GpuObject::Kind::VertexArray};
    GpuObject listVertices{GpuObject::Kind::Buffer};
    GpuObject listIndices{GpuObject::Kind::Buffer};
    GpuObject partLayout{GpuObject::Kind::VertexArray};
    GpuObject partVertices{GpuObject::Kind::Buffer};
    GpuObject partIndices{GpuObject::Kind::Buffer};
    /// Kept from picture to picture, for their memory.
    std::vector<PlacedVertex> placedVertices;
    std::vector<std::uint32_t> placedIndices;
};
