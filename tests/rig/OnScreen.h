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
