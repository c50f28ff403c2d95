/*
 * Bounds the mesh in the world with a sphere round its scaled box.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/scene/Register.h"

REGISTER(MeshRenderer);

std::optional<Sphere> MeshRenderer::Reach() const {
    if (!Model) {
        return std::nullopt;
    }
    const Mat4& place = GetNode()->WorldMatrix();
    // The lengths of the columns are the node's scale, free of its rotation; a box of size 2, 4, 4
    // at scale 1 gets radius 6 / 2 = 3.
    const Vec3 scale(glm::length(place[0]), glm::length(place[1]), glm::length(place[2]));
    const MeshExtent& extent = Model->Extent();
    return Sphere{place * Vec4(extent.Centre(), 1), glm::length(extent.Size() * scale) / 2};
}
