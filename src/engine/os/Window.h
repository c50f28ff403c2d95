#pragma once

#include "engine/core/Signal.h"
#include "engine/core/maths/Math.h"

#include <string>

struct WindowSettings {
    std::string Title;
    glm::ivec2 Size{1280, 720};
    /// A real OpenGL context, but nothing on a display.
    bool Offscreen = false;
};

/// The one window, with its OpenGL ES 3 context. While none is open it only keeps a size, and all else does nothing.
class Window {
public:
    /// Makes the context current. Throws std::runtime_error with one line for the user if there is no display.
    static void Open(const WindowSettings& settings);
    static void Close();
    static bool IsOpen();
    /// Open, and not offscreen.
    static bool IsOnDisplay();

    /// In pixels.
    static glm::ivec2 Size();
    static void SetSize(glm::ivec2 size);

    static bool HasFocus();

    /// The window reports the focus by itself; a test does so here.
    static void SetFocus(bool hasFocus);

    /// Hands what the system has queued to Input and to the signals below.
    static void PollEvents();

    /// Shows what has been drawn.
    static void Present();

    /// How many refreshes of the display each frame lasts. Once set, it holds over the engine's target frame rate.
    static void SetSwapInterval(int refreshes);

    /// The frames a second that the swap interval asks for; 0 without one, or without a display.
    static int PacedFrameRate();

    /// Between these, typing gives text events. The input method opens beside the box, which is in pixels from the
    /// bottom left.
    static void BeginTextInput(Vec2 boxMin, Vec2 boxMax);
    static void EndTextInput();

    static inline Signal<glm::ivec2> Resized;
    static inline Signal<bool> FocusChanged;
    static inline Signal<> CloseRequested;
};
