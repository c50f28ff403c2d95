/*
 * Gathers triangles from many callers into one vertex and one index array, cut into batches
 * wherever the texture or material changes. Setting either costs nothing until triangles are
 * added.
 */
#include "engine/render/TriangleList.h"

void TriangleList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    picture = nullptr;
    look = nullptr;
}

void TriangleList::SetTexture(const Shared<Texture>& texture) {
    picture = texture;
}

void TriangleList::SetMaterial(const Shared<Material>& material) {
    look = material;
}

void TriangleList::Add(std::span<const FlatVertex> corners, std::span<const std::uint32_t> triangles) {
    // Must come before the indices are appended, since a new batch starts at their current count.
    Extend(triangles.size());
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (const std::uint32_t index : triangles) {
        // Indices count from the caller's own corners: with 10 vertices already here, 2 becomes
        // 12.
        indices.push_back(first + index);
    }
}

void TriangleList::AddQuads(std::span<const FlatVertex> corners) {
    constexpr std::uint32_t Quad[] = {0, 1, 2, 0, 2, 3};
    // Fewer than four corners left at the end are ignored.
    for (std::size_t first = 0; first + 4 <= corners.size(); first += 4) {
        Add(corners.subspan(first, 4), Quad);
    }
}

void TriangleList::Extend(std::size_t indexCount) {
    if (indexCount == 0) {
        return;
    }
    // Comparing with the last batch alone keeps the drawing order, which blending depends on.
    if (batches.empty() || batches.back().Picture != picture || batches.back().Look != look) {
        batches.push_back({picture, look, static_cast<std::uint32_t>(indices.size())});
    }
    batches.back().IndexCount += static_cast<std::uint32_t>(indexCount);
}
