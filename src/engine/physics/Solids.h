#pragma once

#include "engine/core/maths/Math.h"

#include <variant>
#include <vector>

/// The convex solids that a shape can be, in world units about the shape's own origin.
namespace Solids {

struct Sphere {
    float Radius = 0;
};

struct Box {
    Vec3 Size{};
};

/// Lies along z. The length includes both caps.
struct Capsule {
    float Radius = 0;
    float Length = 0;
};

/// The convex outline (x, z), drawn up and down by half the height.
struct Prism {
    std::vector<Vec2> Outline;
    float Height = 0;
};

} // namespace Solids

using Solid = std::variant<Solids::Sphere, Solids::Box, Solids::Capsule, Solids::Prism>;

/// The size of the box round a solid, along its own axes.
Vec3 SizeOf(const Solid& solid);

/// Its convex outline (x, z) seen from above.
std::vector<Vec2> OutlineOf(const Solid& solid);

/// The corners of a regular polygon that lie on a circle.
std::vector<Vec2> CircleOutline(float radius);
