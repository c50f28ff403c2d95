/*
 * Holds a mesh with its bounds, its coarser copies and its buffers on the GPU. Get loads a model
 * file once and shares its meshes. The rest is made when first needed and then kept: Bind uploads
 * at the first use, UsedCorners packs the corners, and AtPixelRadius picks a level of detail that
 * AtLevel builds from the full data.
 */
#include "engine/render/Mesh.h"

#include "engine/core/strings/Xml.h"
#include "engine/render/Coarsen.h"
#include "engine/render/gpu/VertexLayout.h"
#include "engine/render/shapes/ModelReader.h"

#include <fmt/format.h>

namespace {

using Model = std::map<std::string, Shared<Mesh>, std::less<>>;

const Model& GetModel(const std::string& file) {
    static std::map<std::string, Model> models;
    if (!models.contains(file)) {
        // Filled on the side and stored when whole, so a file that fails to load leaves no entry
        // and is read again at the next request.
        Model model;
        for (auto& [name, data] : ModelReader::Read(XmlElement::Load("models/" + file + ".xml"))) {
            model[name] = MakeShared<Mesh>(std::move(data));
        }
        models[file] = std::move(model);
    }
    return models.at(file);
}

} // namespace

Shared<Mesh> Mesh::Get(std::string_view name) {
    // "ship:hull" means the mesh "hull" in the file "ship"; without a colon the whole text names
    // the file.
    const std::size_t colon = name.find(':');
    const Model& model = GetModel(std::string(name.substr(0, colon)));
    const auto mesh = model.find(colon == std::string_view::npos ? "" : name.substr(colon + 1));
    if (mesh == model.end()) {
        throw FormatError(fmt::format("there is no mesh \"{}\"", name));
    }
    return mesh->second;
}

Mesh::Mesh(MeshData source) : data(std::move(source)) {
    if (!data.Vertices.empty()) {
        // Starts at a real corner. Starting from zero would stretch the box to the origin for a
        // mesh that lies away from it.
        extent = {data.Vertices.front().Position, data.Vertices.front().Position};
    }
    for (const MeshVertex& vertex : data.Vertices) {
        extent = {glm::min(extent.Min, vertex.Position), glm::max(extent.Max, vertex.Position)};
    }
}

int Mesh::IndexCount(bool withDetail) const {
    return static_cast<int>(data.Indices.size() + (withDetail ? data.DetailIndices.size() : 0));
}

// Packs the corners that the triangles use, in the order of first use: the indices 5, 9, 5 become
// 0, 1, 0 with two corners. With detail, those triangles are appended to the same index list.
// Either form is made once and kept.
const MeshData& Mesh::UsedCorners(bool withDetail) {
    std::optional<MeshData>& used = usedCorners.at(withDetail ? 1 : 0);
    if (used) {
        return *used;
    }
    constexpr std::uint32_t Unused = ~0U;
    std::vector<std::uint32_t> renumbered(data.Vertices.size(), Unused);
    used.emplace();
    const auto take = [&](const std::vector<std::uint32_t>& indices) {
        for (const std::uint32_t index : indices) {
            if (renumbered.at(index) == Unused) {
                renumbered[index] = static_cast<std::uint32_t>(used->Vertices.size());
                used->Vertices.push_back(data.Vertices[index]);
            }
            used->Indices.push_back(renumbered[index]);
        }
    };
    take(data.Indices);
    if (withDetail) {
        take(data.DetailIndices);
    }
    return *used;
}

Mesh& Mesh::AtPixelRadius(float pixels) {
    float below = LargestCoarse;
    std::size_t level = 0;
    if (pixels >= below) {
        return *this;
    }
    // Each level begins at half the size of the one before: just under LargestCoarse is level 0,
    // under a half is level 1, under a quarter level 2. The last level takes everything smaller.
    while (level + 1 < coarse.size() && pixels < below / 2) {
        below /= 2;
        ++level;
    }
    return AtLevel(level);
}

Mesh& Mesh::AtLevel(std::size_t level) {
    // The finer level is settled first, as this one is measured against it and falls back on it.
    Mesh& finer = level == 0 ? *this : AtLevel(level - 1);
    Coarser& coarser = coarse.at(level);
    if (!coarser.IsMade) {
        // Marked even if the copy is then turned down, so that the work is not repeated at each
        // request.
        coarser.IsMade = true;
        const float radius = glm::length(extent.Size()) / 2;
        const float below = LargestCoarse / static_cast<float>(1 << level);
        // At the largest size for this level the radius covers `below` pixels, so radius / below
        // is the length of one pixel there, and CoarsestCell counts in pixels. A radius of 10
        // shown at 40 pixels with a cell of 2 gives cubes of 0.5. The full data is coarsened, not
        // the finer level, so errors do not add up.
        auto copy = std::make_unique<Mesh>(Coarsen(data, radius * CoarsestCell / below));
        // A copy that saves too few indices is dropped, which spares its memory and buffers.
        if (static_cast<float>(copy->IndexCount(true)) < static_cast<float>(finer.IndexCount(true)) * WorthwhileShare) {
            coarser.Copy = std::move(copy);
        }
    }
    return coarser.Copy ? *coarser.Copy : finer;
}

void Mesh::Bind() {
    // Asked before the name is used, so that the first bind is told from later ones. Those need no
    // more than the vertex array, which remembers its attributes and index buffer.
    const bool isUploaded = layout.Exists();
    glBindVertexArray(layout.Name());
    if (!isUploaded) {
        Upload();
    }
}

void Mesh::Upload() {
    using namespace VertexLayout;
    constexpr std::size_t Stride = sizeof(MeshVertex);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(data.Vertices) * Stride, data.Vertices.data(), GL_STATIC_DRAW);
    Feed(Position, 3, GL_FLOAT, Stride, offsetof(MeshVertex, Position));
    Feed(Uv, 2, GL_FLOAT, Stride, offsetof(MeshVertex, Uv));
    Feed(Tint, 4, GL_UNSIGNED_BYTE, Stride, offsetof(MeshVertex, Tint));
    // Reads four bytes in a row from Slot on, so the members that follow it in MeshVertex must
    // stay next to it.
    Feed(Traits, 4, GL_UNSIGNED_BYTE, Stride, offsetof(MeshVertex, Slot));
    Feed(Normal, 4, GL_BYTE, Stride, offsetof(MeshVertex, Normal));

    std::vector<std::uint32_t> indices = data.Indices;
    // Detail goes last, so that drawing the first IndexCount(false) indices leaves it out.
    indices.insert(indices.end(), data.DetailIndices.begin(), data.DetailIndices.end());
    // Must happen while the vertex array is bound, as the binding of the index buffer is stored in
    // it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(std::uint32_t), indices.data(), GL_STATIC_DRAW);
}
