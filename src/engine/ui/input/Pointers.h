#pragma once

#include "engine/core/Signal.h"
#include "engine/os/InputEvent.h"
#include "engine/scene/Node.h"

/// Hands each frame's touches to the listeners of Pointer.h. Every finger has a press of its own.
class Pointers {
public:
    /// While it is cleared, a finger that comes down beside another is ignored.
    static inline bool MultiTouch = true;

    /// A finger has come down on that node, or with null on nothing.
    static inline Signal<Ref<Node>> Pressed;
    /// Each key, in its turn among the touches.
    static inline Signal<const KeyEvent&> KeyChanged;

    /// Acts on an event at once, as if a finger had made it.
    static void Feed(const PointerEvent& event);
};
