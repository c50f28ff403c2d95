#pragma once

#include "engine/nav/NavMesh.h"
#include "engine/scene/Node.h"

#include <map>

/// The rectangle round its node in which agents find their way. Its mesh is built from the colliders of the obstacle
/// layers when the scene starts, and again when a path is asked for after they have changed. A scene has one.
class NavArea : public Component {
public:
    static inline Ref<NavArea> Ins;

    /// Along x and z.
    Vec2 Size{1000};
    LayerMask Obstacles;

    /// The least distance that a path keeps from obstacles and from the border.
    float Clearance = 20;

    /// The corners of the way at height 0, for a traveller of that radius. See NavMesh::FindPath.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to, float radius = 0);

    void OnCreate() override;
    void OnStart() override;

private:
    REFLECT(NavArea, Component, Fields(Size, Obstacles, Clearance));

    const NavMesh& MeshFor(float radius);

    std::vector<NavMesh::Outline> outlines;
    /// By how many times the clearance they keep.
    std::map<int, NavMesh> meshes;
};
