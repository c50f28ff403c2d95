#pragma once

#include "engine/ui/Rect.h"

/// The upright rectangle of the screen, in pixels, that a rectangle of the interface covers.
inline Bounds ScreenAreaOf(const Rect& rect) {
    const Bounds own = rect.LocalBounds();
    const Vec2 corner = rect.ToScreen(own.Min);
    const Vec2 opposite = rect.ToScreen(own.Max);
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

/// Whether the two rectangles of the screen overlap.
inline bool Overlap(const Bounds& one, const Bounds& other) {
    return !one.Intersection(other).IsEmpty();
}
