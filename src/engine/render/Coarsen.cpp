/*
 * Simplifies a mesh by gathering nearby corners. Cells first goes over both index lists, puts each
 * used corner in a cube and sums the positions there. Keep then goes over each list again, drops
 * the triangles that would collapse, and copies the corners of the rest to their cube's middle.
 * Both passes of Keep share one table of new numbers, so a corner used by solid and detail
 * triangles alike is copied once.
 */
#include "engine/render/Coarsen.h"

#include <cmath>
#include <map>
#include <tuple>

namespace {

using Cell = std::tuple<int, int, int>;

struct Gathered {
    glm::vec3 Sum{0};
    int Count = 0;
};

constexpr std::uint32_t Unused = ~0U;

/// The corners that the triangles use, each with its cell and the middle of that cell's corners.
class Cells {
public:
    Cells(const MeshData& mesh, float cell) : cells(mesh.Vertices.size()) {
        for (const auto* indices : {&mesh.Indices, &mesh.DetailIndices}) {
            for (const std::uint32_t index : *indices) {
                // The checked access stops a bad index here, before the unchecked ones below and
                // in Keep use it.
                const glm::vec3& position = mesh.Vertices.at(index).Position;
                // Without a cell size the index itself serves as the cell, so no two corners are
                // gathered and each middle is the corner's own position.
                cells[index] = cell > 0 ? CellOf(position, cell) : Cell(static_cast<int>(index), 0, 0);
                Gathered& each = gathered[cells[index]];
                each.Sum += position;
                // A corner counts once for each use. With one at x = 1 used three times and one at
                // x = 2 used once, the middle is 5 / 4 = 1.25.
                ++each.Count;
            }
        }
    }

    const Cell& Of(std::uint32_t index) const { return cells[index]; }

    // For corners that a triangle uses; others were never gathered.
    glm::vec3 Middle(std::uint32_t index) const {
        const Gathered& each = gathered.at(cells[index]);
        return each.Sum / static_cast<float>(each.Count);
    }

private:
    static Cell CellOf(const glm::vec3& position, float cell) {
        // Rounded down, not towards zero: with a cell of 2, x = -1 falls in cell -1 and x = 1 in
        // cell 0, where cutting off the fraction would put both in 0.
        const glm::vec3 scaled = glm::floor(position / cell);
        return {static_cast<int>(scaled.x), static_cast<int>(scaled.y), static_cast<int>(scaled.z)};
    }

    std::vector<Cell> cells;
    std::map<Cell, Gathered> gathered;
};

/// Adds the triangles of `indices` that keep three cells to `kept`, with their corners moved.
void Keep(const MeshData& mesh, const Cells& cells, const std::vector<std::uint32_t>& indices,
          std::vector<std::uint32_t>& renumbered, MeshData& coarse, std::vector<std::uint32_t>& kept) {
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::uint32_t a = indices[first];
        const std::uint32_t b = indices[first + 1];
        const std::uint32_t c = indices[first + 2];
        // Two corners in one cell would get the same position, leaving a line or a point.
        if (cells.Of(a) == cells.Of(b) || cells.Of(b) == cells.Of(c) || cells.Of(c) == cells.Of(a)) {
            continue;
        }
        for (const std::uint32_t index : {a, b, c}) {
            // Numbered by corner and not by cell, so corners that now share a position still keep
            // their own normals and colours.
            if (renumbered[index] == Unused) {
                renumbered[index] = static_cast<std::uint32_t>(coarse.Vertices.size());
                coarse.Vertices.push_back(mesh.Vertices[index]);
                coarse.Vertices.back().Position = cells.Middle(index);
            }
            kept.push_back(renumbered[index]);
        }
    }
}

} // namespace

MeshData Coarsen(const MeshData& mesh, float cell) {
    const Cells cells(mesh, cell);
    std::vector<std::uint32_t> renumbered(mesh.Vertices.size(), Unused);
    MeshData coarse;
    Keep(mesh, cells, mesh.Indices, renumbered, coarse, coarse.Indices);
    Keep(mesh, cells, mesh.DetailIndices, renumbered, coarse, coarse.DetailIndices);
    return coarse;
}
