#pragma once

// A component hears of touches by implementing one of these. Its rectangle then catches them, and so does anything
// below it that catches touches but has no such listener itself. On a node with a collider they serve a 3D shape.

#include "engine/core/maths/Math.h"

/// One finger, from its press to its release. Positions are screen pixels from the bottom left.
struct Pointer {
    int Id = 0;
    Vec2 Position{0};
    Vec2 PressPosition{0};
    /// How far it has moved since it was last reported; at the end of a drag, its movement in the last frame.
    Vec2 Delta{0};
    /// The press ends without being meant: a list has begun to scroll, or the window has lost the focus.
    bool Cancelled = false;
};

class PressListener {
public:
    virtual void OnPress(const Pointer&) {}
    /// Wherever the finger is by then.
    virtual void OnRelease(const Pointer&) {}
    /// After OnRelease, if the finger is still on the node and the press was not cancelled.
    virtual void OnTap(const Pointer&) {}

protected:
    ~PressListener() = default;
};

/// A drag goes to the nearest listener that takes it. If that is above the pressed node, the press is cancelled.
class DragListener {
public:
    /// A finger has come down on it or on anything below it.
    virtual void OnTouched(const Pointer&) {}
    /// Asked once the finger has moved a little.
    virtual bool TakesDrag(const Pointer&) const { return true; }
    virtual void OnDragBegin(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}
    /// Returns whether it has used the mouse wheel, which otherwise pinches.
    virtual bool OnWheel([[maybe_unused]] float notches) { return false; }

protected:
    ~DragListener() = default;
};

/// Hears of any finger that passes over it, wherever that was pressed. A lifted finger leaves after its release.
class HoverListener {
public:
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerLeave(const Pointer&) {}

protected:
    ~HoverListener() = default;
};

/// Lets touches through parts of its node's rectangle.
class HitFilter {
public:
    virtual bool CatchesTouch(Vec2 screenPoint) const = 0;

protected:
    ~HitFilter() = default;
};
