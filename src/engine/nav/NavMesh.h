#pragma once

#include "engine/core/maths/Math.h"

#include <memory>
#include <vector>

/// The open part of a flat rectangle, as a mesh on which paths are found. All points are (x, z).
/// It is the only class that speaks to the navigation library.
class NavMesh {
public:
    /// The corners of an obstacle, in order round it.
    using Outline = std::vector<Vec2>;

    /// Paths keep `clearance` away from the obstacles and from the rectangle's border.
    NavMesh(Vec2 min, Vec2 max, const std::vector<Outline>& obstacles, float clearance);
    ~NavMesh();

    /// The corners of the way, from the open point nearest to `from` to the reachable point nearest to `to`.
    /// Empty when nothing is open.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

private:
    struct Library;

    std::unique_ptr<Library> library;
};
