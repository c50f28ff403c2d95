/*
 * Turns the joints that a derived class supplies into a strip of triangles, with two corners to
 * each joint. The bounds and the triangles each ask for the joints afresh, so they follow the
 * state of that moment. Fewer than two joints give no reach and no triangles.
 */
#include "engine/render/effects/Ribbon.h"

#include "engine/render/TriangleList.h"
#include "engine/render/effects/Ramp.h"
#include "engine/scene/Register.h"

REGISTER(Ribbon);

std::optional<Sphere> Ribbon::Reach() const {
    const std::vector<Joint> joints = Joints();
    if (joints.size() < 2 || Widths.empty()) {
        return std::nullopt;
    }
    Sphere reach{.Centre = joints[joints.size() / 2].Position};
    for (const Joint& joint : joints) {
        reach.Radius = std::max(reach.Radius, Distance(joint.Position, reach.Centre));
    }
    // A corner lies half a width away from its joint, so the widest stop covers them all.
    reach.Radius += std::ranges::max(Widths) / 2;
    return reach;
}

void Ribbon::AddTriangles(const View& view, TriangleList& list) const {
    const std::vector<Joint> joints = Joints();
    std::vector<FlatVertex> corners;
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t i = 0; i < joints.size(); ++i) {
        const Joint& joint = joints[i];
        // From the joint before to the joint after, so that the two pieces meeting at a bend share
        // one edge. The first and the last joint stand in for their missing neighbour.
        const Vec3 heading =
            joints[std::min<std::size_t>(i + 1, joints.size() - 1)].Position - joints[i > 0 ? i - 1 : 0].Position;
        const Vec3 side = Normalized(glm::cross(NormalAt(joint.Position, view), heading));
        const Vec3 half = side * RampAt(Widths, joint.Along, 1.0f) / 2.0f;
        const glm::u8vec4 tint = ToVertexTint(RampAt(Colors, joint.Along, Color::White) * Tint);
        corners.push_back({.Position = joint.Position - half, .Uv = {joint.U, 0}, .Tint = tint});
        corners.push_back({.Position = joint.Position + half, .Uv = {joint.U, 1}, .Tint = tint});
        if (i > 0) {
            // Two triangles back to the previous joint's corners: for the second joint these are 0
            // 1 2 and 1 3 2.
            triangles.insert(triangles.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i - 1, 2 * i + 1, 2 * i});
        }
    }
    list.Add(corners, triangles);
}

Vec3 Ribbon::NormalAt(const Vec3& position, const View& view) const {
    if (Facing == RibbonFacing::Camera) {
        return view.Eye - position;
    }
    return Facing == RibbonFacing::Up ? Axis::Up : GetNode()->Forward();
}
