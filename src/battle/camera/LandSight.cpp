#include "battle/camera/LandSight.h"

#include "battle/flow/Battle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

struct Triangle {
    Vec3 A;
    Vec3 B;
    Vec3 C;
};

/// Whether the segment from `from` to `to` passes through the triangle, from either side.
bool Crosses(Vec3 from, Vec3 to, const Triangle& triangle) {
    constexpr float Parallel = 1e-7f;
    const Vec3 way = to - from;
    const Vec3 ab = triangle.B - triangle.A;
    const Vec3 ac = triangle.C - triangle.A;
    const Vec3 across = glm::cross(way, ac);
    const float facing = glm::dot(ab, across);
    if (std::abs(facing) < Parallel) {
        return false;
    }
    const Vec3 fromA = from - triangle.A;
    const float u = glm::dot(fromA, across) / facing;
    if (u < 0 || u > 1) {
        return false;
    }
    const Vec3 up = glm::cross(fromA, ab);
    const float v = glm::dot(way, up) / facing;
    if (v < 0 || u + v > 1) {
        return false;
    }
    const float along = glm::dot(ac, up) / facing;
    return along >= 0 && along <= 1;
}

/// The point of the triangle nearest to `point`, found by the region of the plane that `point` lies over.
Vec3 NearestOn(const Triangle& triangle, Vec3 point) {
    const Vec3 ab = triangle.B - triangle.A;
    const Vec3 ac = triangle.C - triangle.A;
    const Vec3 ap = point - triangle.A;
    const float d1 = glm::dot(ab, ap);
    const float d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) {
        return triangle.A;
    }
    const Vec3 bp = point - triangle.B;
    const float d3 = glm::dot(ab, bp);
    const float d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) {
        return triangle.B;
    }
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        return triangle.A + ab * (d1 / (d1 - d3));
    }
    const Vec3 cp = point - triangle.C;
    const float d5 = glm::dot(ab, cp);
    const float d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) {
        return triangle.C;
    }
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        return triangle.A + ac * (d2 / (d2 - d6));
    }
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) {
        return triangle.B + (triangle.C - triangle.B) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    const float scale = 1 / (va + vb + vc);
    return triangle.A + ab * (vb * scale) + ac * (vc * scale);
}

/// Whether any of the mesh's triangles passes the test, which gets them in the mesh's own frame.
template <class Test>
bool AnyTriangle(const Mesh& land, Test test) {
    const MeshData& data = land.Data();
    for (std::size_t corner = 0; corner + 2 < data.Indices.size(); corner += 3) {
        const Triangle triangle{data.Vertices[data.Indices[corner]].Position,
                                data.Vertices[data.Indices[corner + 1]].Position,
                                data.Vertices[data.Indices[corner + 2]].Position};
        if (test(triangle)) {
            return true;
        }
    }
    return false;
}

bool MissesBox(Vec3 least, Vec3 most, const MeshExtent& box) {
    return glm::any(glm::lessThan(most, box.Min)) || glm::any(glm::greaterThan(least, box.Max));
}

/// Whether the land drawn on a collider's node passes the test, which gets it with the node. The column itself counts
/// when nothing is drawn on it.
template <class Test>
bool AnyLandNear(Vec3 centre, float radius, Test test) {
    for (const Ref<Collider>& column : Physics::OverlapSphere(centre, radius, SeaLayer::Obstacle)) {
        const Ref<MeshRenderer> land = column->GetNode()->Get<MeshRenderer>();
        if (!land || !land->Model || test(*column->GetNode(), *land->Model)) {
            return true;
        }
    }
    return false;
}

bool LandCrosses(Vec3 from, Vec3 to) {
    return AnyLandNear((from + to) / 2.0f, Distance(from, to) / 2, [&](const Node& node, const Mesh& land) {
        const Vec3 start = node.ToLocal(from);
        const Vec3 end = node.ToLocal(to);
        if (MissesBox(glm::min(start, end), glm::max(start, end), land.Extent())) {
            return false;
        }
        return AnyTriangle(land, [&](const Triangle& triangle) { return Crosses(start, end, triangle); });
    });
}

/// Whether a triangle of the land lies less than `reach` from `centre`, both in the land's frame. Land is never
/// scaled unevenly, so a distance in its frame scales as a single number.
bool IsWithinReach(const Mesh& land, Vec3 centre, float reach) {
    if (MissesBox(centre - reach, centre + reach, land.Extent())) {
        return false;
    }
    return AnyTriangle(land, [&](const Triangle& triangle) {
        const Vec3 offset = NearestOn(triangle, centre) - centre;
        return glm::dot(offset, offset) < reach * reach;
    });
}

/// Within the land every side of it may be farther than the reach, but its top still lies overhead.
bool IsUnder(const Mesh& land, Vec3 centre) {
    const Vec3 above{centre.x, land.Extent().Max.y + 1, centre.z};
    return centre.y < above.y &&
           AnyTriangle(land, [&](const Triangle& triangle) { return Crosses(centre, above, triangle); });
}

} // namespace

bool LandSight::Hides(Vec3 eye, std::span<const Vec3> sights) {
    for (const Vec3& sight : sights) {
        if (LandCrosses(eye, sight)) {
            return true;
        }
    }
    return false;
}

bool LandSight::Crowds(Vec3 place, float room) {
    return AnyLandNear(place, room, [&](const Node& node, const Mesh& land) {
        const Vec3 centre = node.ToLocal(place);
        return IsWithinReach(land, centre, room * Distance(centre, node.ToLocal(place + Axis::Right))) ||
               IsUnder(land, centre);
    });
}
