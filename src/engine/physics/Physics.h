#pragma once

#include "engine/physics/Collider.h"

#include <optional>
#include <vector>

/// Where a ray or a moving ball met a shape.
struct RayHit {
    Ref<Collider> Shape;
    Vec3 Point{0};
    Vec3 Normal{0};
    float Distance = 0;
};

/// Questions about the running colliders, as their nodes stand at this moment. A direction may have any length;
/// one without any, or a number that is not finite, finds nothing.
class Physics {
public:
    /// The nearest shape. One that holds the origin is ignored.
    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length,
                                         LayerMask layers = LayerMask::All());

    /// The first shape that a ball meets on its way.
    static std::optional<RayHit> SweepSphere(Vec3 origin, float radius, Vec3 direction, float length,
                                             LayerMask layers = LayerMask::All());

    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());
    static bool AnyInSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());

    static std::vector<Ref<Collider>> AllOn(LayerMask layers);
};
