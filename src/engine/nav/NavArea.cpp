/*
 * Answers path requests from meshes that are built on demand, one for each multiple of the
 * clearance. Each request compares the obstacles' footprints with the last ones seen, and a
 * difference discards all meshes.
 */
#include "engine/nav/NavArea.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"

REGISTER(NavArea);

void NavArea::OnCreate() {
    Ins = this;
}

void NavArea::OnStart() {
    // Builds the mesh for the smallest travellers now, so that their first path need not wait for
    // it.
    MeshFor(0);
}

std::vector<Vec3> NavArea::FindPath(Vec3 from, Vec3 to, float radius) {
    std::vector<Vec3> path;
    if (IsFinite(from) && IsFinite(to)) {
        for (const Vec2& corner : MeshFor(radius).FindPath({from.x, from.z}, {to.x, to.z})) {
            path.emplace_back(corner.x, 0, corner.y);
        }
    }
    return path;
}

const NavMesh& NavArea::MeshFor(float radius) {
    std::vector<NavMesh::Outline> present;
    for (const Ref<Collider>& obstacle : Physics::AllOn(Obstacles)) {
        present.push_back(obstacle->Footprint());
    }
    if (present != outlines) {
        outlines = std::move(present);
        meshes.clear();
    }

    // Rounds up, so that travellers of similar size share a mesh: with a clearance of 20, a radius
    // of 30 gives 2 and a mesh that keeps 40 away. A radius of 0 gives 1.
    const int multiple = std::max(1, CeilToInt(SafeDivide(radius, Clearance)));
    const Vec3 position = GetNode()->Position();
    const Vec2 center(position.x, position.z);
    const float clearance = Clearance * static_cast<float>(multiple);
    return meshes.try_emplace(multiple, center - Size / 2.0f, center + Size / 2.0f, outlines, clearance).first->second;
}
