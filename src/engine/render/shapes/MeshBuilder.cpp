/*
 * Places polygons with the current pen and appends them to the pen's mesh as flat-shaded triangle
 * fans. Grid and the point-list Face both end in the span Face, which applies the transform and
 * settles the facing; AddPlaced then bakes shade, speckle and tint into the vertices. The outcome
 * depends on Current, so the pen has to be set before a face is added.
 */
#include "engine/render/shapes/MeshBuilder.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace {

constexpr float SmallestArea = 1e-7f;
constexpr float NoiseCellsPerUnit = 64;

std::uint8_t ToByte(float fraction) {
    return static_cast<std::uint8_t>(glm::round(glm::clamp(fraction, 0.0f, 1.0f) * 255));
}

} // namespace

void MeshBuilder::Face(std::span<const Corner> corners, const Paint& paint) {
    std::vector<Corner> placed;
    for (Corner corner : corners) {
        corner.Position = Current.Transform * glm::vec4(corner.Position, 1);
        placed.push_back(corner);
    }
    // Merging equal neighbours turns a quad with one edge shrunk to a point, as at the pole of a
    // ball, into a triangle.
    const auto samePlace = [](const Corner& a, const Corner& b) { return a.Position == b.Position; };
    placed.erase(std::unique(placed.begin(), placed.end(), samePlace), placed.end());

    // A negative determinant means that the transform mirrors, which flips the winding; the
    // reversed order makes up for it.
    const bool isMirrored = glm::determinant(glm::mat3(Current.Transform)) < 0;
    if (!isMirrored || Current.TwoSided) {
        AddPlaced(placed, paint);
    }
    if (isMirrored || Current.TwoSided) {
        // The first corner stays first, so that both sides of a bent quad fold along the same diagonal.
        std::reverse(placed.begin() + 1, placed.end());
        AddPlaced(placed, paint);
    }
}

void MeshBuilder::Face(std::initializer_list<glm::vec3> points, const Paint& paint) {
    std::vector<Corner> corners;
    for (const glm::vec3& point : points) {
        corners.push_back({.Position = point});
    }
    Face(corners, paint);
}

void MeshBuilder::Grid(int rows, int columns, const CornerAt& cornerAt, const PaintAt& paintAt) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Neighbouring quads ask for their shared corners separately, so `cornerAt` must
            // answer alike each time or gaps open. It is also asked for row `rows` and column
            // `columns`.
            const Corner quad[] = {cornerAt(row, column), cornerAt(row, column + 1), cornerAt(row + 1, column + 1),
                                   cornerAt(row + 1, column)};
            Face(quad, paintAt(row, column));
        }
    }
}

glm::vec3 MeshBuilder::NormalOf(std::span<const Corner> corners) {
    glm::vec3 area{};
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const glm::vec3 origin = corners[0].Position;
        // The sum is as long as twice the polygon's area, and for a bent polygon it points in the
        // average direction.
        area += glm::cross(corners[i - 1].Position - origin, corners[i].Position - origin);
    }
    return glm::length(area) < SmallestArea ? glm::vec3() : glm::normalize(area);
}

float MeshBuilder::Noise(glm::vec3 place) {
    // Goes through signed integers, as converting a negative float straight to unsigned is
    // undefined.
    const glm::uvec3 cell(glm::ivec3(glm::round(place * NoiseCellsPerUnit)));
    std::uint32_t hash = cell.x * 0x8DA6B343U ^ cell.y * 0xD8163841U ^ cell.z * 0xCB1AB31FU;
    hash = (hash ^ hash >> 16) * 0x7FEB352DU;
    hash = (hash ^ hash >> 15) * 0x846CA68BU;
    // The 24 bits that are left fit a float exactly, so the result stays below 1.
    return static_cast<float>(hash >> 8) / (1 << 24);
}

void MeshBuilder::AddPlaced(std::span<const Corner> corners, const Paint& paint) {
    const glm::vec3 normal = NormalOf(corners);
    // Fewer than three corners end here too, so corners[2] exists below.
    if (normal == glm::vec3()) {
        return;
    }
    MeshData& mesh = Meshes[Current.Mesh];
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    const float speckle = 1 - Current.Speckle * Noise(corners[0].Position + corners[2].Position);
    for (const Corner& corner : corners) {
        // With a Shade of (0, 1, 0.5), a corner at height 0.5 gets lit 0.5 and brightness 0.75.
        const float lit = glm::smoothstep(Current.Shade.x, Current.Shade.y, corner.Position.y);
        const float brightness = speckle * glm::mix(Current.Shade.z, 1.0f, lit);
        const glm::vec4 tint = paint.Tint * corner.Tint * glm::vec4(glm::vec3(brightness), 1);
        mesh.Vertices.push_back({
            .Position = corner.Position,
            .Uv = Current.Bare ? glm::vec2(-1) : corner.Uv,
            .Normal = glm::i8vec4(glm::round(glm::vec4(normal, 0) * 127.0f)),
            .Tint = {ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)},
            .Slot = paint.Slot,
            .Glow = ToByte(Current.Glow),
            .Sway = ToByte(corner.Sway),
            .Shine = ToByte(Current.Shine),
        });
    }
    std::vector<std::uint32_t>& indices = Current.Detail ? mesh.DetailIndices : mesh.Indices;
    // A quad whose first vertex is 10 becomes 10, 11, 12 and 10, 12, 13.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
}
