/*
 * Turns each collider's measures and its node's scale into the solid that stands for it, each kind
 * folding an uneven scale in its own way.
 */
#include "engine/physics/Colliders.h"

#include "engine/scene/Register.h"

REGISTER(SphereCollider);
REGISTER(BoxCollider);
REGISTER(CapsuleCollider);
REGISTER(PrismCollider);

void SphereCollider::SetRadius(float value) {
    radius = value;
    Reshape();
}

Solid SphereCollider::SolidAt(Vec3 scale) const {
    return Solids::Sphere{radius * std::max({scale.x, scale.y, scale.z})};
}

Solid BoxCollider::SolidAt(Vec3 scale) const {
    return Solids::Box{Size * scale};
}

Solid CapsuleCollider::SolidAt(Vec3 scale) const {
    return Solids::Capsule{Radius * std::max(scale.x, scale.y), Length * scale.z};
}

Solid PrismCollider::SolidAt(Vec3 scale) const {
    // With Radius 2, scale (3, 1, 1) and no Outline, the circle becomes an oval 12 wide in x and 4
    // in z.
    Solids::Prism prism{Outline.empty() ? CircleOutline(Radius) : Outline, Height * scale.y};
    for (Vec2& corner : prism.Outline) {
        corner *= Vec2(scale.x, scale.z);
    }
    return prism;
}
