#pragma once

#include "engine/scene/Node.h"

class Camera;

/// On a camera: touches that the interface lets through go to the colliders that this camera sees.
class ShapeTaps : public Component {
public:
    /// The node of the nearest such collider, asking the frontmost camera first.
    static Ref<Node> NodeAt(Vec2 screenPoint);

    LayerMask Layers = LayerMask::All();

private:
    REFLECT(ShapeTaps, Component, Fields(Layers), Requires(Camera));
};
