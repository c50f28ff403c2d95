/*
 * Works out the bounding size of a solid and its outline from above, by the kind that the variant
 * holds. Boxes and capsules are outlined by the rectangle of their size.
 */
#include "engine/physics/Solids.h"

namespace {

constexpr int CircleCorners = 16;

Vec3 Measure(const Solids::Sphere& sphere) {
    return Vec3(2 * sphere.Radius);
}

Vec3 Measure(const Solids::Box& box) {
    return box.Size;
}

Vec3 Measure(const Solids::Capsule& capsule) {
    const float width = 2 * capsule.Radius;
    // Never shorter than wide: radius 1 with length 1 gives (2, 2, 2), a ball's size.
    return {width, width, std::max(width, capsule.Length)};
}

Vec3 Measure(const Solids::Prism& prism) {
    Vec2 reach(0);
    for (const Vec2& corner : prism.Outline) {
        // Measures from the origin, not from side to side: corners with x from 1 to 3 give a width
        // of 6.
        reach = glm::max(reach, glm::abs(corner));
    }
    return {2 * reach.x, prism.Height, 2 * reach.y};
}

} // namespace

Vec3 SizeOf(const Solid& solid) {
    return std::visit([](const auto& kind) { return Measure(kind); }, solid);
}

std::vector<Vec2> OutlineOf(const Solid& solid) {
    if (const auto* prism = std::get_if<Solids::Prism>(&solid)) {
        return prism->Outline;
    }
    if (const auto* sphere = std::get_if<Solids::Sphere>(&solid)) {
        return CircleOutline(sphere->Radius);
    }
    const Vec3 half = SizeOf(solid) / 2.0f;
    return {{-half.x, -half.z}, {-half.x, half.z}, {half.x, half.z}, {half.x, -half.z}};
}

std::vector<Vec2> CircleOutline(float radius) {
    std::vector<Vec2> outline;
    outline.reserve(CircleCorners);
    for (int corner = 0; corner < CircleCorners; ++corner) {
        // Corner 0 lies on +z and corner 4 on +x, the same way round as the rectangle in
        // OutlineOf.
        const float angle = 2 * Pi * static_cast<float>(corner) / CircleCorners;
        outline.emplace_back(radius * std::sin(angle), radius * std::cos(angle));
    }
    return outline;
}
