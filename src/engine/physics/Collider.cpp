/*
 * Ties a shape to its node: enabling and disabling enter it in ContactWorld and take it out, and
 * Follow keeps its body in ShapeWorld at the node's pose.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ContactMatrix.h"
#include "engine/physics/ContactWorld.h"
#include "engine/scene/Register.h"

REGISTER(Collider);

Vec3 Collider::WorldCenter() const {
    return GetNode()->ToWorld(Center);
}

Vec3 Collider::WorldSize() const {
    // A mirrored node has a negative scale; the solid is measured with its absolute value.
    return SizeOf(SolidAt(glm::abs(GetNode()->WorldScale())));
}

std::vector<Vec2> Collider::Footprint() const {
    const Vec3 center = WorldCenter();
    const Quat rotation = GetNode()->Rotation();
    std::vector<Vec2> outline = OutlineOf(SolidAt(glm::abs(GetNode()->WorldScale())));
    for (Vec2& corner : outline) {
        // With the centre at (10, 5, 20) and a quarter turn about y, the corner (1, 0) lands at
        // (10, 19). Height is dropped only after the rotation, so a tilt shortens the outline.
        const Vec3 placed = center + rotation * Vec3(corner.x, 0, corner.y);
        corner = {placed.x, placed.z};
    }
    return outline;
}

void Collider::OnEnable() {
    ContactWorld::Get().Enter(*this);
}

void Collider::OnDisable() {
    ContactWorld::Get().Leave(*this);
}

void Collider::Reshape() {
    // Without a body nothing needs replacing, since Follow builds one from the current measures.
    if (body != nullptr) {
        ContactWorld::Get().Reshape(*this);
    }
}

void Collider::Follow(ShapeWorld& shapes) {
    const Node& node = *GetNode();
    const std::uint32_t pose = node.PoseVersion();
    if (body != nullptr && pose == bodyPose) {
        return;
    }
    bodyPose = pose;
    const Vec3 center = WorldCenter();
    const Vec3 scale = glm::abs(node.WorldScale());
    const Quat rotation = node.Rotation();
    const bool isSomewhere = IsFinite(center) && IsFinite(scale) && std::isfinite(rotation.w);
    // Move changes only place and rotation, so a new scale needs a new body. A pose that is not
    // finite leaves the collider without one until a later call finds it finite again.
    if (!isSomewhere || scale != bodyScale) {
        DropBody(shapes);
    }
    if (body != nullptr) {
        shapes.Move(body, center, rotation);
    } else if (isSomewhere) {
        bodyScale = scale;
        body = shapes.Add(this, SolidAt(scale), center, rotation, ContactLayer, ContactMatrix::Touching(ContactLayer));
    }
}

void Collider::DropBody(ShapeWorld& shapes) {
    if (body != nullptr) {
        shapes.Remove(std::exchange(body, nullptr));
    }
}
