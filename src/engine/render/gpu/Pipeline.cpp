/*
 * Puts meshes, triangle lists and bare triangles on a surface through OpenGL ES. `Begin` comes
 * first for each surface and view: it sets the target, the winding and the uniform block that the
 * later draws share. Each draw then lets `Use` set its material's state, streams what it needs and
 * is counted. The streaming buffers are refilled by each call, so nothing in them outlasts the
 * next one of its kind.
 */
#include "engine/render/gpu/Pipeline.h"

#include "engine/core/time/Time.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gpu/VertexLayout.h"

namespace {

/// The shaders' clock starts over after this many seconds, before it loses precision.
constexpr float ClockPeriod = 3600;
constexpr int TrianglesPerHandOver = 12000;

/// The uniform block `View` of content/shaders/common.glsl.
struct ViewBlock {
    Mat4 ToClip;
    // Each `Vec3` here is followed by a float, which fills its sixteen bytes as the std140 layout
    // wants. A field added or moved must keep this, and the shaders' block must change with it.
    Vec3 Eye;
    float Clock;
    Vec4 SunDirection;
    Color SunLight;
    Color SkyLight;
    Color GroundLight;
    Color FogColor;
    /// Where linear fog starts, its rise per unit, and the density of exponential fog.
    Vec3 FogShape;
    float Greyness;
};

Vec3 FogShapeOf(const Environment& environment) {
    // From 100 to 300 the rise is 0.005 per unit. The factor of a kind that is not in use stays 0.
    const float rise = SafeDivide(1, environment.FogEnd - environment.FogStart);
    return {environment.FogStart, environment.Fog == FogKind::Linear ? rise : 0,
            environment.Fog == FogKind::Exponential ? environment.FogDensity : 0};
}

bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return Contains(name, "llvmpipe") || Contains(name, "softpipe");
}

void Switch(GLenum feature, bool on) {
    if (on) {
        glEnable(feature);
    } else {
        glDisable(feature);
    }
}

// Replaces the whole store, so the driver need not wait for draws that still read the old one. The
// buffer stays bound, which the feeding of attributes relies on.
template <class Item>
void Stream(GLenum target, GpuObject& buffer, std::span<const Item> items) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

void DrawTo(const Surface& surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.FrameBuffer);
    glViewport(0, 0, surface.Size.x, surface.Size.y);
}

} // namespace

// A matrix is stored by columns; transposed, its first three vectors are the rows that give x, y
// and z.
Pipeline::Placement::Placement(const Mat4& toWorld, const Color& tint) : Rows(glm::transpose(toWorld)), Tint(tint) {}

// Asks the driver for its name, so a context must be current by now.
Pipeline::Pipeline(DrawStatistics& statistics) : statistics(statistics), isSoftware(IsSoftwareRasteriser()) {}

// At a greyness of 1, pure red becomes 0.299 in all three channels; alpha is kept.
Color Pipeline::Shown(Color color) const {
    const float luminance = glm::dot(Vec3(color.r, color.g, color.b), Vec3(0.299F, 0.587F, 0.114F));
    const Vec3 drained = glm::mix(Vec3(color.r, color.g, color.b), Vec3(luminance), greyness);
    return {drained.x, drained.y, drained.z, color.a};
}

// On a software rasteriser the flush lets work begin on what was drawn so far, while the next
// calls are still being prepared.
void Pipeline::HandOver() {
    trianglesSinceHandOver = 0;
    if (isSoftware) {
        glFlush();
    }
}

void Pipeline::Clear(const Surface& surface, std::optional<Color> color) {
    DrawTo(surface);
    // Clearing obeys the depth mask, which a blended draw leaves off.
    glDepthMask(GL_TRUE);
    if (color) {
        // Multiplied by alpha, to suit the blending set in `Begin`, which adds the source colour
        // as it is.
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    }
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Pipeline::Begin(const Surface& surface, const View& view) {
    DrawTo(surface);
    // A mirrored view reverses the winding, and so does the flip for textures below. Either alone
    // makes the front counterclockwise; both together cancel out.
    glFrontFace(view.IsMirrored == surface.IsTexture ? GL_CW : GL_CCW);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);

    const Environment& environment = Environment::Current();
    Mat4 flip(1);
    flip[1][1] = surface.IsTexture ? -1 : 1;
    const ViewBlock block = {
        .ToClip = flip * view.ToClip,
        .Eye = view.Eye,
        .Clock = Wrap(Time::Now(), ClockPeriod),
        .SunDirection = Vec4(Normalized(environment.SunDirection), 0),
        .SunLight = environment.SunLight,
        .SkyLight = environment.SkyLight,
        .GroundLight = environment.GroundLight,
        .FogColor = environment.FogColor,
        .FogShape = FogShapeOf(environment),
        .Greyness = greyness,
    };
    Stream(GL_UNIFORM_BUFFER, viewBlock, std::span(&block, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, Shader::ViewBinding, viewBlock.Name());
}

void Pipeline::DrawMesh(Mesh& mesh, bool withDetail, const Material& material, std::span<const Placement> copies) {
    if (!Use(material, true, material.TwoSided)) {
        return;
    }
    mesh.Bind();
    Stream(GL_ARRAY_BUFFER, placements, copies);
    // Only after the streaming, since an attribute reads from the buffer that is bound when it is
    // fed. The divisor moves these on once per copy instead of once per corner.
    for (GLuint row = 0; row < sizeof(Placement) / sizeof(Vec4); ++row) {
        VertexLayout::Feed(VertexLayout::PlaceX + row, 4, GL_FLOAT, sizeof(Placement), row * sizeof(Vec4));
        glVertexAttribDivisor(VertexLayout::PlaceX + row, 1);
    }
    const auto count = static_cast<GLsizei>(copies.size());
    glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount(withDetail), GL_UNSIGNED_INT, nullptr, count);
    // 300 indices in 20 copies count as 2000 triangles, but as one draw call.
    Count(mesh.IndexCount(withDetail) / 3 * count);
}

void Pipeline::DrawParts(const Material& material, std::span<const Part> parts) {
    if (!Use(material, true, material.TwoSided)) {
        return;
    }
    UploadParts(parts);
    const auto count = static_cast<GLsizei>(placedIndices.size());
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    Count(count / 3);
}

void Pipeline::DrawList(const TriangleList& list, bool hiddenBySolids) {
    static const Shared<Material> plain = Material::Get("Flat");
    if (list.IsEmpty()) {
        return;
    }
    Upload(list);
    for (const TriangleList::Batch& batch : list.Batches()) {
        // Drawn from both sides, so the winding of a list's triangles does not matter. A batch
        // without a material takes the plain one.
        if (!Use(batch.Look ? *batch.Look : *plain, hiddenBySolids, true)) {
            continue;
        }
        if (batch.Picture) {
            batch.Picture->Bind(0);
        }
        // The offset is wanted in bytes: a batch that starts at index 30 begins at byte 120.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.FirstIndex * sizeof(std::uint32_t)));
        Count(static_cast<int>(batch.IndexCount / 3));
    }
}

// No vertex array is bound, so the shader has to place the corners by their number alone.
void Pipeline::DrawBare(const Material& material, int triangles) {
    if (Use(material, true, true)) {
        glBindVertexArray(0);
        glDrawArrays(GL_TRIANGLES, 0, triangles * 3);
        Count(triangles);
    }
}

// Lends the picture to the material for a single draw. Afterwards the slot is empty; what it held
// before is not put back.
void Pipeline::DrawOverAll(Material& material, const Shared<Texture>& picture) {
    material.SetTexture(Material::MainTexture, picture);
    DrawBare(material, 1);
    material.SetTexture(Material::MainTexture, nullptr);
}

void Pipeline::Warm(const Material& material) {
    // As a solid is drawn, since the rasteriser builds its code afresh for each way of testing depths and blending.
    if (!Use(material, true, material.TwoSided)) {
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // An empty box lets the draw run without touching a pixel. The test has to go off again, or
    // later draws and clears would be cut to nothing as well.
    glScissor(0, 0, 0, 0);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_SCISSOR_TEST);
}

// Sets every switch anew, so no draw depends on the one before. Blended things are still hidden by
// solids but write no depth, and so do not hide what is drawn after them. On false the caller must
// not draw, though the switches have already changed.
bool Pipeline::Use(const Material& material, bool hiddenBySolids, bool twoSided) {
    Switch(GL_BLEND, material.Blended);
    Switch(GL_DEPTH_TEST, hiddenBySolids && !material.OnTop);
    Switch(GL_CULL_FACE, !twoSided);
    glDepthMask(material.Blended ? GL_FALSE : GL_TRUE);
    return !material.Hidden && Shader::Find(material.Program).Use(material);
}

void Pipeline::Upload(const TriangleList& list) {
    using namespace VertexLayout;
    constexpr std::size_t Stride = sizeof(FlatVertex);
    // Comes before the indices, because the vertex array records which index buffer is bound.
    glBindVertexArray(listLayout.Name());
    Stream(GL_ARRAY_BUFFER, listVertices, std::span(list.Vertices()));
    Stream(GL_ELEMENT_ARRAY_BUFFER, listIndices, std::span(list.Indices()));
    Feed(Position, 3, GL_FLOAT, Stride, offsetof(FlatVertex, Position));
    Feed(Uv, 2, GL_FLOAT, Stride, offsetof(FlatVertex, Uv));
    Feed(Tint, 4, GL_UNSIGNED_BYTE, Stride, offsetof(FlatVertex, Tint));
    Feed(Traits, 2, GL_UNSIGNED_BYTE, Stride, offsetof(FlatVertex, Grey));

    // The whole list shares one placement and one normal, so they are given as constant attributes
    // instead of per corner. Such values belong to the context and not to the vertex array, and
    // are therefore set at each upload.
    const Placement placement(list.ToWorld, Color::White);
    for (int row = 0; row < 3; ++row) {
        glVertexAttrib4fv(PlaceX + row, &placement.Rows[row].x);
    }
    glVertexAttrib4fv(PlaceTint, &placement.Tint.r);
    glVertexAttrib4f(Normal, 0, 1, 0, 0);
}

void Pipeline::UploadParts(std::span<const Part> parts) {
    using namespace VertexLayout;
    placedVertices.clear();
    placedIndices.clear();
    for (const Part& part : parts) {
        const MeshData& used = part.Shape->UsedCorners(part.WithDetail);
        // Indices count from the start of their own part, so they are shifted by the corners
        // already copied: after a part of 4 corners, index 0 of the next becomes 4.
        const auto first = static_cast<std::uint32_t>(placedVertices.size());
        for (const MeshVertex& corner : used.Vertices) {
            placedVertices.push_back({corner, part.Place});
        }
        for (const std::uint32_t index : used.Indices) {
            placedIndices.push_back(first + index);
        }
    }
    glBindVertexArray(partLayout.Name());
    Stream(GL_ARRAY_BUFFER, partVertices, std::span<const PlacedVertex>(placedVertices));
    Stream(GL_ELEMENT_ARRAY_BUFFER, partIndices, std::span<const std::uint32_t>(placedIndices));
    constexpr std::size_t Stride = sizeof(PlacedVertex);
    constexpr std::size_t Corner = offsetof(PlacedVertex, Corner);
    Feed(Position, 3, GL_FLOAT, Stride, Corner + offsetof(MeshVertex, Position));
    Feed(Uv, 2, GL_FLOAT, Stride, Corner + offsetof(MeshVertex, Uv));
    Feed(Tint, 4, GL_UNSIGNED_BYTE, Stride, Corner + offsetof(MeshVertex, Tint));
    Feed(Traits, 4, GL_UNSIGNED_BYTE, Stride, Corner + offsetof(MeshVertex, Slot));
    Feed(Normal, 4, GL_BYTE, Stride, Corner + offsetof(MeshVertex, Normal));
    // Each corner carries its copy's placement, where an instance would have it once.
    for (GLuint row = 0; row < sizeof(Placement) / sizeof(Vec4); ++row) {
        Feed(PlaceX + row, 4, GL_FLOAT, Stride, offsetof(PlacedVertex, Place) + row * sizeof(Vec4));
    }
}

void Pipeline::Count(int triangles) {
    ++statistics.DrawCalls;
    statistics.Triangles += triangles;
    trianglesSinceHandOver += triangles;
    // Three calls of 5000 triangles reach 15000, so the third hands over and the count starts
    // again from 0.
    if (trianglesSinceHandOver > TrianglesPerHandOver) {
        HandOver();
    }
}
