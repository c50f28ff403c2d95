#pragma once

#include "engine/core/maths/Math.h"

#include <string>
#include <variant>

enum class PointerPhase { Down, Move, Up, Cancel };

/// A finger, or the mouse while its left button is held. Cancel ends a press that must not count as a tap.
struct PointerEvent {
    int Id = 0;
    PointerPhase Phase = PointerPhase::Down;
    /// In pixels from the bottom left.
    Vec2 Position{0};
};

struct WheelEvent {
    Vec2 Position{0};
    /// Positive away from the user.
    float Notches = 0;
};

struct KeyEvent {
    /// "A", "1", "Space", "Left", "Return", "Backspace", "Delete", "Home", "Escape", "Left Shift"...
    /// Keys are named by their place on a US keyboard, so that W, A, S and D lie together in every layout.
    std::string Key;
    bool IsDown = true;
    /// The key has been held long enough to repeat.
    bool IsRepeat = false;
    bool Control = false;
    bool Shift = false;
};

/// Text that was typed, or that the input method has finished.
struct TextEvent {
    std::string Text;
};

/// What the input method is still composing; it replaces the previous composition, and is empty when that ends.
struct CompositionEvent {
    std::string Text;
    /// In characters.
    int Cursor = 0;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent>;
