#pragma once

#include "engine/core/maths/Math.h"

#include <span>

/// What of the land truly stands in a camera's way. The land's colliders are columns far higher than the land, so that
/// shells never fly over it, and a camera that shunned them would shun the air above every sandbank; this asks the
/// land's own triangles instead. A collider on "Obstacle" that draws no land of its own is taken as it stands.
class LandSight {
public:
    /// Whether land comes between `eye` and any of `sights`.
    static bool Hides(Vec3 eye, std::span<const Vec3> sights);
    /// Whether land lies less than `room` from `place`, or over it.
    static bool Crowds(Vec3 place, float room);
};
