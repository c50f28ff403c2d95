/*
 * Translates SDL's events into the engine's own, or into nothing for those it has no use for.
 * ToInputEvent picks the converter by type; positions from the mouse and from fingers both end up
 * in pixels from the bottom left. The table of fingers in FromFinger lasts between calls, so
 * finger events must be passed in order, with none left out.
 */
#include "engine/os/SystemEvents.h"

#include "engine/os/Input.h"
#include "engine/os/Window.h"

#include <SDL.h>
#include <algorithm>
#include <vector>

namespace {

Vec2 MousePoint(SDL_Window& window, int x, int y) {
    // SDL counts the mouse in window units from the top. At 2 pixels per unit in a window 1200
    // pixels high, a y of 100 becomes 200 from the top and 1000 from the bottom.
    const Vec2 fromTop = Vec2(x, y) * PixelsPerUnit(window);
    return {fromTop.x, static_cast<float>(Window::Size().y) - fromTop.y};
}

std::optional<InputEvent> FromButton(const SDL_MouseButtonEvent& button, SDL_Window& window) {
    if (button.button != SDL_BUTTON_LEFT) {
        return std::nullopt;
    }
    const PointerPhase phase = button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up;
    return PointerEvent{Input::MousePointer, phase, MousePoint(window, button.x, button.y)};
}

/// The system's finger ids are wide and never come back; ours are the lowest that are free.
PointerEvent FromFinger(const SDL_TouchFingerEvent& finger, PointerPhase phase) {
    static std::vector<std::optional<SDL_FingerID>> slots;
    // A known finger keeps its slot, a new one takes the first free slot, and the table grows only
    // if there is none. Fingers A and B get 1 and 2; when A lifts, the next finger gets 1 while B
    // keeps 2.
    auto slot = std::ranges::find(slots, std::optional(finger.fingerId));
    if (slot == slots.end()) {
        slot = std::ranges::find(slots, std::optional<SDL_FingerID>());
    }
    if (slot == slots.end()) {
        slot = slots.emplace(slots.end());
    }
    *slot = phase == PointerPhase::Up ? std::nullopt : std::optional(finger.fingerId);
    const int id = Input::FirstFinger + static_cast<int>(slot - slots.begin());
    // SDL gives fingers as fractions of the window, 0 to 1 from the top.
    return {id, phase, Vec2(finger.x, 1 - finger.y) * Vec2(Window::Size())};
}

KeyEvent FromKey(const SDL_KeyboardEvent& key) {
    // The keypad's Enter counts as Return, so callers need to ask for one name only.
    const SDL_Scancode place = key.keysym.scancode == SDL_SCANCODE_KP_ENTER ? SDL_SCANCODE_RETURN : key.keysym.scancode;
    return {.Key = SDL_GetScancodeName(place),
            .IsDown = key.state == SDL_PRESSED,
            .IsRepeat = key.repeat != 0,
            .Control = (key.keysym.mod & KMOD_CTRL) != 0,
            .Shift = (key.keysym.mod & KMOD_SHIFT) != 0};
}

/// The text of a long composition belongs to whoever takes the event.
CompositionEvent FromLongComposition(const SDL_TextEditingExtEvent& editing) {
    // Copies the text before it is freed. An event must therefore be converted only once.
    CompositionEvent composition{editing.text, editing.start};
    SDL_free(editing.text);
    return composition;
}

} // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return FromButton(event.button, window);
    case SDL_MOUSEMOTION:
        // Sent with or without a button held; Input drops the move of a pointer that is not down,
        // but remembers its position.
        return PointerEvent{Input::MousePointer, PointerPhase::Move,
                            MousePoint(window, event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
        return WheelEvent{MousePoint(window, event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
    case SDL_FINGERDOWN:
        return FromFinger(event.tfinger, PointerPhase::Down);
    case SDL_FINGERMOTION:
        return FromFinger(event.tfinger, PointerPhase::Move);
    case SDL_FINGERUP:
        return FromFinger(event.tfinger, PointerPhase::Up);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return FromKey(event.key);
    case SDL_TEXTINPUT:
        return TextEvent{event.text.text};
    case SDL_TEXTEDITING:
        return CompositionEvent{event.edit.text, event.edit.start};
    case SDL_TEXTEDITING_EXT:
        return FromLongComposition(event.editExt);
    default:
        return std::nullopt;
    }
}

float PixelsPerUnit(SDL_Window& window) {
    int width = 0;
    SDL_GetWindowSize(&window, &width, nullptr);
    // A width of 0 gives 1 instead of a division by zero.
    return width > 0 ? static_cast<float>(Window::Size().x) / static_cast<float>(width) : 1;
}
