#pragma once

#include "engine/ui/Rect.h"

/// Where a node of the interface lies, in pixels from the bottom left, as drawn.
inline Bounds OnScreen(const Ref<Node>& node) {
    const Rect& rect = *node->Get<Rect>();
    const Bounds local = rect.LocalBounds();
    const Vec2 corner1 = rect.ToScreen(local.Min);
    const Vec2 corner2 = rect.ToScreen(local.Max);
    return {glm::min(corner1, corner2), glm::max(corner1, corner2)};
}

/// Where a node is drawn, cut to what the clipping rectangles above it, such as a list's, let show.
inline Bounds ShownOnScreen(const Ref<Node>& node) {
    Bounds drawn = OnScreen(node);
    for (Ref<Node> above = node->Parent(); above; above = above->Parent()) {
        const Ref<Rect> rect = above->Get<Rect>();
        if (rect && rect->Clip) {
            drawn = drawn.Intersection(OnScreen(above));
        }
    }
    return drawn;
}
