#pragma once

#include "engine/physics/Collider.h"

// The four shapes of a Collider. Their measures are in the node's frame; those that are plain fields are read when
// the collider is enabled.

/// A ball. Under an uneven scale it takes the largest.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    REFLECT(SphereCollider, Collider, Properties(Radius));

    Solid SolidAt(Vec3 scale) const override;

    float radius = 1;
};

/// A box along the node's axes.
class BoxCollider : public Collider {
public:
    Vec3 Size{1};

private:
    REFLECT(BoxCollider, Collider, Fields(Size));

    Solid SolidAt(Vec3 scale) const override;
};

/// A rod with round ends that lies along the node's z: the shape of a hull.
class CapsuleCollider : public Collider {
public:
    float Radius = 1;
    /// From tip to tip.
    float Length = 4;

private:
    REFLECT(CapsuleCollider, Collider, Fields(Radius, Length));

    Solid SolidAt(Vec3 scale) const override;
};

/// An upright column: the shape of land. A shore with a bay takes several.
class PrismCollider : public Collider {
public:
    /// Convex corners (x, z), in order. Without any, the column is round.
    std::vector<Vec2> Outline;
    float Radius = 1;
    /// Half of it lies below the center. Keep it above the width, or a hull deep inside leaves through the roof.
    float Height = 600;

private:
    REFLECT(PrismCollider, Collider, Fields(Outline, Radius, Height));

    Solid SolidAt(Vec3 scale) const override;
};
