/*
 * Wraps the Bullet library: solids become bodies that can be moved, removed and asked about by
 * ray, moving ball, overlap or pair. Library owns the bodies, and Add hands out a plain pointer
 * that holds until Remove. Each body carries its collider as user pointer, which is how results
 * name their owner. Questions with a mask look only at a body's own layer, while TouchingPairs
 * relies on the layers and touch masks given to Add. A lasting change of place has to go through
 * Move, which also renews the bounds that the searches use.
 */
#include "engine/physics/ShapeWorld.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

// The object points to the shape without owning it, so the two are kept together and live equally
// long.
class ShapeWorld::Body {
public:
    std::unique_ptr<btConvexShape> Shape;
    btCollisionObject Object;
};

namespace {

/// The library's own pools are sized for thousands of resting contacts; ours live for one question each.
constexpr int PoolSize = 16;

btVector3 ToLibrary(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromLibrary(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btTransform Pose(Vec3 position, Quat rotation = Quat(1, 0, 0, 0)) {
    // The library's quaternion takes its real part last, while Quat takes it first.
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToLibrary(position));
}

Collider* OwnerOf(const btCollisionObject* object) {
    return static_cast<Collider*>(object->getUserPointer());
}

std::unique_ptr<btConvexShape> MakeShape(const Solids::Sphere& sphere) {
    return std::make_unique<btSphereShape>(sphere.Radius);
}

std::unique_ptr<btConvexShape> MakeShape(const Solids::Box& box) {
    // The library wants half sizes: (2, 4, 6) becomes (1, 2, 3).
    return std::make_unique<btBoxShape>(ToLibrary(box.Size / 2.0f));
}

std::unique_ptr<btConvexShape> MakeShape(const Solids::Capsule& capsule) {
    // The library counts only the straight part between the centers of the caps. Radius 1 and
    // length 4 leave 2; a length below the width leaves 0, which makes a ball.
    return std::make_unique<btCapsuleShapeZ>(capsule.Radius, std::max(0.0f, capsule.Length - 2 * capsule.Radius));
}

std::unique_ptr<btConvexShape> MakeShape(const Solids::Prism& prism) {
    auto shape = std::make_unique<btConvexHullShape>();
    // The library adds the margin round the outside of a hull, which would make the column larger
    // than its outline.
    shape->setMargin(0);
    for (const Vec2& corner : prism.Outline) {
        // `false` puts off the bounds, which would otherwise be worked out again for each point.
        // The call after the loop does it once, and without it the bounds would not fit the
        // corners.
        shape->addPoint({corner.x, -prism.Height / 2, corner.y}, false);
        shape->addPoint({corner.x, prism.Height / 2, corner.y}, false);
    }
    shape->recalcLocalAabb();
    return shape;
}

/// Makes one of the library's callbacks see the layers of a mask, whatever the matrix says.
template <class Callback>
struct Masked : Callback {
    using Callback::Callback;

    // Takes the place of the library's two-way check of group and mask. The group is the layer's
    // bits as Add stored them in a signed int, hence the cast back.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & Mask.Bits()) != 0;
    }

    LayerMask Mask = LayerMask::All();
};

struct SweepCollector : Masked<btCollisionWorld::ConvexResultCallback> {
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool /*normalInWorldSpace*/) override {
        // Despite the names of the fields, the library gives point and normal in world space for
        // convex shapes, and all bodies here are convex.
        Hits.push_back({OwnerOf(result.m_hitCollisionObject), result.m_hitFraction, FromLibrary(result.m_hitPointLocal),
                        FromLibrary(result.m_hitNormalLocal)});
        // The closest fraction of the callback is left at 1, so a near hit does not hide the
        // solids behind it.
        return 1;
    }

    std::vector<ShapeWorld::Hit> Hits;
};

/// Keeps the deepest point of each solid that overlaps `Subject`.
struct OverlapCollector : Masked<btCollisionWorld::ContactResultCallback> {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int /*part*/, int /*index*/,
                             const btCollisionObjectWrapper* second, int /*part*/, int /*index*/) override {
        // The library can also report points that are still a gap apart; their distance is
        // positive.
        if (point.getDistance() > 0) {
            return 0;
        }
        // Either object may come first. The library's normal points from the second towards the
        // first, so it is turned round when the subject is second, and then points the way that
        // frees the subject.
        const bool subjectIsFirst = first->getCollisionObject() == Subject;
        const ShapeWorld::Overlap found{OwnerOf((subjectIsFirst ? second : first)->getCollisionObject()),
                                        FromLibrary(point.m_normalWorldOnB) * (subjectIsFirst ? 1.0f : -1.0f),
                                        -point.getDistance()};
        // The points of one solid arrive in a row, so it is enough to compare with the last entry.
        // Depths of 0.1 and then 0.3 from one owner leave a single entry of 0.3.
        if (Overlaps.empty() || Overlaps.back().Owner != found.Owner) {
            Overlaps.push_back(found);
        } else if (found.Depth > Overlaps.back().Depth) {
            Overlaps.back() = found;
        }
        return 0;
    }

    const btCollisionObject* Subject = nullptr;
    std::vector<ShapeWorld::Overlap> Overlaps;
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PoolSize;
    return info;
}

} // namespace

struct ShapeWorld::Library {
    std::vector<Overlap> OverlapsOf(btCollisionObject& object, LayerMask mask) {
        OverlapCollector collector;
        collector.Subject = &object;
        collector.Mask = mask;
        // The test works out the object's bounds from its present transform, so the object need
        // not be part of the world. That lets a loose probe and a shifted body both come through
        // here.
        World.contactTest(&object, collector);
        return std::move(collector.Overlaps);
    }

    btDefaultCollisionConfiguration Configuration{SmallPools()};
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    /// Before the world, whose destructor still reads the objects.
    std::vector<std::unique_ptr<Body>> Bodies;
    // Keeps pointers to the dispatcher and the broad phase, so it is declared after them and
    // destroyed before them.
    btCollisionWorld World{&Dispatcher, &Broadphase, &Configuration};
};

ShapeWorld::ShapeWorld() : library(std::make_unique<Library>()) {}

ShapeWorld::~ShapeWorld() = default;

ShapeWorld::Body* ShapeWorld::Add(Collider* owner, const Solid& solid, Vec3 position, Quat rotation, Layer layer,
                                  LayerMask touches) {
    // Each body has its own allocation, so the pointer stays good when the vector grows.
    Body* body = library->Bodies.emplace_back(std::make_unique<Body>()).get();
    body->Shape = std::visit([](const auto& kind) { return MakeShape(kind); }, solid);
    body->Object.setCollisionShape(body->Shape.get());
    body->Object.setWorldTransform(Pose(position, rotation));
    body->Object.setUserPointer(owner);
    // The broad phase pairs two bodies only if the mask of each holds the group of the other.
    library->World.addCollisionObject(&body->Object, static_cast<int>(LayerMask(layer).Bits()),
                                      static_cast<int>(touches.Bits()));
    return body;
}

void ShapeWorld::Remove(Body* body) {
    // The world must let go of the object before the next line destroys it.
    library->World.removeCollisionObject(&body->Object);
    std::erase_if(library->Bodies, [body](const auto& held) { return held.get() == body; });
}

void ShapeWorld::Move(Body* body, Vec3 position, Quat rotation) {
    body->Object.setWorldTransform(Pose(position, rotation));
    // Setting the transform leaves the stored bounds as they were, and rays, sweeps and pairs
    // would look for the body in its old place.
    library->World.updateSingleAabb(&body->Object);
}

std::optional<ShapeWorld::Hit> ShapeWorld::CastRay(Vec3 from, Vec3 to, LayerMask mask) const {
    Masked<btCollisionWorld::ClosestRayResultCallback> closest(ToLibrary(from), ToLibrary(to));
    closest.Mask = mask;
    library->World.rayTest(ToLibrary(from), ToLibrary(to), closest);
    if (!closest.hasHit()) {
        return std::nullopt;
    }
    return Hit{OwnerOf(closest.m_collisionObject), closest.m_closestHitFraction, FromLibrary(closest.m_hitPointWorld),
               FromLibrary(closest.m_hitNormalWorld)};
}

std::vector<ShapeWorld::Hit> ShapeWorld::SweepSphere(Vec3 from, Vec3 to, float radius, LayerMask mask) const {
    const btSphereShape sphere(radius);
    SweepCollector collector;
    collector.Mask = mask;
    library->World.convexSweepTest(&sphere, Pose(from), Pose(to), collector);
    // The library reports hits in the order of its search, not by distance.
    std::ranges::sort(collector.Hits, {}, &Hit::Fraction);
    return std::move(collector.Hits);
}

std::vector<ShapeWorld::Overlap> ShapeWorld::OverlapSphere(Vec3 center, float radius, LayerMask mask) const {
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(Pose(center));
    return library->OverlapsOf(probe, mask);
}

std::vector<ShapeWorld::Overlap> ShapeWorld::OverlapBody(Body* body, Vec3 offset, LayerMask mask) const {
    const btTransform pose = body->Object.getWorldTransform();
    // Shifts the body only while the test runs, keeping its rotation. The stored bounds are not
    // renewed, so to the broad phase it never moved; the old pose must be back before anyone else
    // asks.
    body->Object.setWorldTransform(btTransform(pose.getBasis(), pose.getOrigin() + ToLibrary(offset)));
    std::vector<Overlap> overlaps = library->OverlapsOf(body->Object, mask);
    body->Object.setWorldTransform(pose);
    return overlaps;
}

std::vector<std::pair<Collider*, Collider*>> ShapeWorld::TouchingPairs() {
    // This renews the pairs, not the bounds of the bodies, which must be current from Add and
    // Move.
    library->World.computeOverlappingPairs();
    const btBroadphasePairArray& candidates = library->World.getPairCache()->getOverlappingPairArray();
    std::vector<std::pair<Collider*, Collider*>> pairs;
    for (int i = 0; i < candidates.size(); ++i) {
        const btBroadphaseProxy* a = candidates[i].m_pProxy0;
        const btBroadphaseProxy* b = candidates[i].m_pProxy1;
        // The broad phase forgets parted pairs only a few at a time.
        if (!TestAabbAgainstAabb2(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax)) {
            continue;
        }
        auto* first = static_cast<btCollisionObject*>(a->m_clientObject);
        auto* second = static_cast<btCollisionObject*>(b->m_clientObject);
        OverlapCollector collector;
        collector.Subject = first;
        // Bounds can overlap where solids do not, as with a ball just off the corner of a box, so
        // the exact test decides. The layers were already checked when the broad phase formed the
        // pair.
        library->World.contactPairTest(first, second, collector);
        if (!collector.Overlaps.empty()) {
            pairs.emplace_back(OwnerOf(first), OwnerOf(second));
        }
    }
    return pairs;
}
