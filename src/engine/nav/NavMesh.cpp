/*
 * Builds a mesh of the open ground with Recast and searches it with Detour. The constructor lays a
 * floor of cells, closes those under obstacles, shrinks what is left by the clearance, and turns
 * the rest into polygons for Detour. Closing has to come before shrinking, which measures from
 * closed cells. FindPath moves both ends on to the mesh, finds a corridor of polygons between
 * them, and straightens it into corners. If nothing is open, there is no library and paths are
 * empty.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace {

/// Coarser cells let paths graze the shore; finer ones take too long to build.
constexpr float CellSize = 3;
constexpr float CellHeight = 1;
// Headroom and Climb count cells of CellHeight; Describe turns them into units.
constexpr int Headroom = 3;
constexpr int Climb = 1;
// An isolated patch with fewer cells is dropped: 64 cells of 3 by 3 are 576 square units.
constexpr int SmallestRegionCells = 64;
// Regions smaller than this are joined to a neighbour where possible.
constexpr int MergedRegionCells = 400;
constexpr float OutlineErrorCells = 1.3f;
constexpr int MaxPathPolygons = 512;
constexpr int MaxCorners = 128;
constexpr int SearchNodes = 4096;
// Detour's default filter passes only polygons with some flag set, so one left at 0 would be
// closed to every search.
constexpr unsigned short OpenFlag = 1;

// Makes a deleter type out of a library's free function, so that the handles below are released
// even when Require throws halfway through a build.
template <auto Free>
struct FreedBy {
    template <class T>
    void operator()(T* held) const {
        Free(held);
    }
};

using Heightfield = std::unique_ptr<rcHeightfield, FreedBy<rcFreeHeightField>>;
using Cells = std::unique_ptr<rcCompactHeightfield, FreedBy<rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, FreedBy<rcFreeContourSet>>;
using Polygons = std::unique_ptr<rcPolyMesh, FreedBy<rcFreePolyMesh>>;

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("the navigation mesh could not be built");
    }
}

Cells FlatCells(rcContext& context, Vec2 min, Vec2 max) {
    // The floor span fills height cell 0 to 1, so starting one cell below zero puts its top at
    // height 0. Above it are 4 units, enough for the headroom of 3.
    const Vec3 low(min.x, -CellHeight, min.y);
    const Vec3 high(max.x, CellHeight * (Headroom + 1), max.y);
    int columns = 0;
    int rows = 0;
    rcCalcGridSize(&low.x, &high.x, CellSize, &columns, &rows);
    const Heightfield field(rcAllocHeightfield());
    Require(rcCreateHeightfield(&context, *field, columns, rows, &low.x, &high.x, CellSize, CellHeight));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Require(rcAddSpan(&context, *field, column, row, 0, 1, RC_WALKABLE_AREA, Climb));
        }
    }
    Cells cells(rcAllocCompactHeightfield());
    Require(rcBuildCompactHeightfield(&context, Headroom, Climb, *field, *cells));
    return cells;
}

// Closes the cells inside the outline over the full height of the field, so the height given to
// the corners does not matter.
void Block(rcContext& context, rcCompactHeightfield& cells, const NavMesh::Outline& outline) {
    std::vector<float> corners;
    for (const Vec2& corner : outline) {
        corners.insert(corners.end(), {corner.x, 0, corner.y});
    }
    rcMarkConvexPolyArea(&context, corners.data(), static_cast<int>(outline.size()), cells.bmin[1], cells.bmax[1],
                         RC_NULL_AREA, cells);
}

Polygons Triangulate(rcContext& context, rcCompactHeightfield& cells) {
    // The regions are grown from the distance field, so it must be built first.
    Require(rcBuildDistanceField(&context, cells));
    Require(rcBuildRegions(&context, cells, 0, SmallestRegionCells, MergedRegionCells));
    const Contours contours(rcAllocContourSet());
    Require(rcBuildContours(&context, cells, OutlineErrorCells, 0, *contours));
    Polygons polygons(rcAllocPolyMesh());
    // The polygons may have up to DT_VERTS_PER_POLYGON corners, the most that Detour takes.
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    std::fill_n(polygons->flags, polygons->npolys, OpenFlag);
    return polygons;
}

// The result only points into `polygons`, which must live until dtCreateNavMeshData has copied
// from it.
dtNavMeshCreateParams Describe(const rcPolyMesh& polygons) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.walkableHeight = Headroom * CellHeight;
    params.walkableClimb = Climb * CellHeight;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = CellSize;
    params.ch = CellHeight;
    return params;
}

} // namespace

// Query keeps a pointer to Mesh, so the two stay together at one address behind NavMesh's pointer.
// A search writes to the query's own node pool, so one mesh serves one FindPath at a time.
struct NavMesh::Library {
    /// Moves `point` on to the mesh, and gives the polygon there.
    dtPolyRef Snap(Vec3& point) const {
        // A point outside the rectangle is first brought to its border, from where the wide
        // search, as long as the diagonal, covers everything.
        const Vec3 asked = glm::clamp(point, Vec3(Min.x, 0, Min.y), Vec3(Max.x, 0, Max.y));
        const float wholeArea = Distance(Min, Max);
        // A near search is cheap and nearly always enough.
        for (const float reach : {CellSize, wholeArea}) {
            const Vec3 extents(reach, Headroom * CellHeight, reach);
            dtPolyRef polygon = 0;
            Query.findNearestPoly(&asked.x, &extents.x, &Filter, &polygon, &point.x);
            // The search covers a box, whose corners lie farther off than its sides. A hit 4.2
            // away in a corner could hide a nearer polygon 3.5 away along x, so the near search
            // counts only within its reach.
            if (polygon != 0 && (reach == wholeArea || glm::distance(asked, point) <= reach)) {
                return polygon;
            }
        }
        return 0;
    }

    dtNavMesh Mesh;
    dtNavMeshQuery Query;
    dtQueryFilter Filter;
    Vec2 Min{0};
    Vec2 Max{0};
};

NavMesh::NavMesh(Vec2 min, Vec2 max, const std::vector<Outline>& obstacles, float clearance) {
    rcContext context(false);
    const Cells cells = FlatCells(context, min, max);
    for (const Outline& outline : obstacles) {
        Block(context, *cells, outline);
    }
    // Rounds up to whole cells, so the clearance is not cut short: 20 / 3 becomes 7 cells, or 21
    // units. The rectangle's border is eroded like the edge of an obstacle.
    Require(rcErodeWalkableArea(&context, static_cast<int>(std::ceil(clearance / CellSize)), *cells));
    const Polygons polygons = Triangulate(context, *cells);
    // Detour refuses to make data from an empty mesh, and Require would throw. Leaving `library`
    // null makes this an ordinary case for FindPath.
    if (polygons->npolys == 0) {
        return;
    }

    dtNavMeshCreateParams params = Describe(*polygons);
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    library = std::make_unique<Library>();
    library->Min = min;
    library->Max = max;
    // With DT_TILE_FREE_DATA the mesh owns `data` and frees it.
    Require(dtStatusSucceed(library->Mesh.init(data, size, DT_TILE_FREE_DATA)));
    Require(dtStatusSucceed(library->Query.init(&library->Mesh, SearchNodes)));
}

// Defined here because the unique_ptr can delete a Library only where the type is complete.
NavMesh::~NavMesh() = default;

std::vector<Vec2> NavMesh::FindPath(Vec2 from, Vec2 to) const {
    if (!library) {
        return {};
    }
    Vec3 start(from.x, 0, from.y);
    Vec3 end(to.x, 0, to.y);
    const dtPolyRef startPolygon = library->Snap(start);
    const dtPolyRef endPolygon = library->Snap(end);
    if (startPolygon == 0 || endPolygon == 0) {
        return {};
    }

    std::array<dtPolyRef, MaxPathPolygons> corridor{};
    int corridorLength = 0;
    // If the end cannot be reached, the corridor stops at the polygon found nearest to it, and
    // findStraightPath then ends the way on that polygon.
    library->Query.findPath(startPolygon, endPolygon, &start.x, &end.x, &library->Filter, corridor.data(),
                            &corridorLength, MaxPathPolygons);
    std::array<Vec3, MaxCorners> corners{};
    int cornerCount = 0;
    // Detour writes plain floats, three to a corner, straight into the Vec3 array. The first
    // corner is the snapped start itself.
    library->Query.findStraightPath(&start.x, &end.x, corridor.data(), corridorLength, &corners[0].x, nullptr, nullptr,
                                    &cornerCount, MaxCorners);

    std::vector<Vec2> path;
    path.reserve(cornerCount);
    for (int i = 0; i < cornerCount; ++i) {
        path.emplace_back(corners[i].x, corners[i].z);
    }
    return path;
}
