#pragma once

#include "engine/physics/Solids.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Collider;

/// Placed solids and the geometric questions about them. It knows nothing of nodes or frames, and is the only class
/// that speaks to the collision library. Game code asks `Physics`.
class ShapeWorld {
public:
    class Body;

    struct Hit {
        Collider* Owner = nullptr;
        /// How far along the path, from 0 to 1.
        float Fraction = 0;
        Vec3 Point{};
        Vec3 Normal{};
    };

    struct Overlap {
        Collider* Owner = nullptr;
        /// Moving by `Depth` along `Normal` ends the overlap.
        Vec3 Normal{};
        float Depth = 0;
    };

    ShapeWorld();
    ~ShapeWorld();

    Body* Add(Collider* owner, const Solid& solid, Vec3 position, Quat rotation, Layer layer, LayerMask touches);
    void Remove(Body* body);
    void Move(Body* body, Vec3 position, Quat rotation);

    std::optional<Hit> CastRay(Vec3 from, Vec3 to, LayerMask mask) const;
    /// Every solid on the way, nearest first.
    std::vector<Hit> SweepSphere(Vec3 from, Vec3 to, float radius, LayerMask mask) const;
    std::vector<Overlap> OverlapSphere(Vec3 center, float radius, LayerMask mask) const;
    /// As if the body stood `offset` away from where it is.
    std::vector<Overlap> OverlapBody(Body* body, Vec3 offset, LayerMask mask) const;

    /// The pairs that overlap and whose layers touch, in no particular order.
    std::vector<std::pair<Collider*, Collider*>> TouchingPairs();

private:
    struct Library;

    std::unique_ptr<Library> library;
};
