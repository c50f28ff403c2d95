#pragma once

#include "engine/physics/ShapeWorld.h"
#include "engine/scene/Node.h"

#include <optional>

/// A shape that follows its node. While it runs, queries find it and it raises contacts with the layers that its own
/// touches. By itself it blocks nothing: see SlidingHull.
class Collider : public Component {
public:
    /// Read when the collider is enabled. It is not the layer by which cameras see the node.
    Layer ContactLayer;

    /// The shape's middle, in the node's frame.
    Vec3 Center{0};

    /// For small fast things: it also touches whatever it passed between two steps.
    bool Swept = false;

    bool IsOn(LayerMask layers) const { return layers.Has(ContactLayer); }

    Vec3 WorldCenter() const;

    /// The size of the box round it, along the node's axes.
    Vec3 WorldSize() const;

    /// Its outline (x, z) on the sea.
    std::vector<Vec2> Footprint() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual Solid SolidAt(Vec3 scale) const = 0;

    /// To be called when the measures have changed.
    void Reshape();

private:
    REFLECT(Collider, Component, Fields(ContactLayer, Center, Swept));

    friend class ContactWorld;

    /// Brings the body in line with the node.
    void Follow(ShapeWorld& shapes);
    void DropBody(ShapeWorld& shapes);

    ShapeWorld::Body* body = nullptr;
    Vec3 bodyScale{0};
    std::uint32_t bodyPose = 0;

    /// Counts up with every enabling of any collider, so that a reused one is a stranger to all that it touched.
    std::uint64_t appearance = 0;
    std::optional<Vec3> centerAtLastStep;
};
