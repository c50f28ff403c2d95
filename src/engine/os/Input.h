#pragma once

#include "engine/os/InputEvent.h"

#include <string_view>
#include <vector>

/// A pointer that is down, or was lifted in this frame.
struct Touch {
    int Id = 0;
    Vec2 Position{0};
    /// How far it moved in this frame.
    Vec2 Delta{0};
    bool Began = false;
    bool Ended = false;
};

/// This frame's touches, keys and typed text. The window and the tests feed it in the same way.
class Input {
public:
    static constexpr int MousePointer = 0;
    /// Fingers on a touch screen count up from here, and ids below 0 are free for keys that act as fingers.
    static constexpr int FirstFinger = 1;

    /// Everything that happened since the last frame, in order. A pointer's events always run Down, any Moves, then
    /// Up or Cancel.
    static const std::vector<InputEvent>& Events();

    /// In the order in which they came down.
    static const std::vector<Touch>& Touches();
    static bool AnyTouchBegan();

    /// Where a pointer was last seen, or the mouse with no button held.
    static Vec2 PointerPosition();

    static bool IsKeyHeld(std::string_view key);
    static bool WasKeyPressed(std::string_view key);

    /// The phone's back key, for which Escape stands in.
    static bool WasBackPressed();
    /// The same, but for the rest of the frame nobody else sees the press.
    static bool TakeBackPress();

    /// Turns a wheel event that nothing scrolled by into two fingers that spread or close over the next frames.
    static void Pinch(const WheelEvent& wheel);

    /// Queues an event for the next frame.
    static void Inject(InputEvent event);

    /// Queues the end of every press and held key, as when the window loses the focus.
    static void ReleaseAll();

    /// For the frame loop: makes the queued events this frame's.
    static void BeginFrame();
};
