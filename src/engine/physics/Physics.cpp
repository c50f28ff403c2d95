/*
 * Answers questions about rays, moving balls and overlaps by passing them to the shapes of
 * ContactWorld. The two casts turn origin, direction and length into an end point, and turn the
 * fraction of the nearest hit back into a distance. Input that gives no path, or a ball that is
 * not finite, yields an empty result before any shape is asked.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ContactWorld.h"

namespace {

/// Beyond this, single precision tells nothing apart.
constexpr float LongestPath = 100'000;

/// Where a path ends; nothing if it is no path.
std::optional<Vec3> EndOf(Vec3 origin, Vec3 direction, float length) {
    // The direction gives only the way: (0, 0, 5) with length 10 ends 10 along z. An infinite
    // length is cut to LongestPath and so still has an end.
    const Vec3 end = origin + Normalized(direction) * std::min(length, LongestPath);
    // A length too small to change the origin in single precision leaves no path either.
    return length > 0 && IsFinite(end) && end != origin ? std::optional(end) : std::nullopt;
}

RayHit Describe(const ShapeWorld::Hit& hit, Vec3 from, Vec3 to) {
    // `to` is the end after any cut, the same path that the fraction was measured on: 0.25 of a
    // path of 40 is a distance of 10.
    return {hit.Owner, hit.Point, hit.Normal, hit.Fraction * Distance(from, to)};
}

} // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    const std::optional<Vec3> end = EndOf(origin, direction, length);
    if (!end) {
        return std::nullopt;
    }
    const auto hit = ContactWorld::Get().Shapes(layers).CastRay(origin, *end, layers);
    return hit ? std::optional(Describe(*hit, origin, *end)) : std::nullopt;
}

std::optional<RayHit> Physics::SweepSphere(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers) {
    const std::optional<Vec3> end = EndOf(origin, direction, length);
    if (!end) {
        return std::nullopt;
    }
    const auto hits = ContactWorld::Get().Shapes(layers).SweepSphere(origin, *end, radius, layers);
    // The hits come sorted by fraction, so the front one is met first.
    return hits.empty() ? std::nullopt : std::optional(Describe(hits.front(), origin, *end));
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    if (IsFinite(center) && std::isfinite(radius)) {
        for (const auto& overlap : ContactWorld::Get().Shapes(layers).OverlapSphere(center, radius, layers)) {
            found.emplace_back(overlap.Owner);
        }
    }
    return found;
}

bool Physics::AnyInSphere(Vec3 center, float radius, LayerMask layers) {
    return !OverlapSphere(center, radius, layers).empty();
}

std::vector<Ref<Collider>> Physics::AllOn(LayerMask layers) {
    std::vector<Ref<Collider>> found;
    // Only the layer counts here, so no body has to be placed first.
    for (Collider* collider : ContactWorld::Get().Colliders()) {
        if (collider->IsOn(layers)) {
            found.emplace_back(collider);
        }
    }
    return found;
}
