/*
 * Keeps one SDL window and its OpenGL ES 3 context in file-level state, on a display or offscreen.
 * Open starts the video driver, then makes the window and the context; Close takes them down in
 * reverse, also after an Open that failed half way. PollEvents sorts the queued events: size and
 * focus changes update the state here and raise signals, a quit is passed on as a signal, and the
 * rest goes to Input if it has a meaning there. The pixel size outlives the window.
 */
#include "engine/os/Window.h"

#include "engine/os/Input.h"
#include "engine/os/SystemEvents.h"

#include <SDL.h>
#include <fmt/format.h>
#include <stdexcept>

namespace {

constexpr glm::ivec2 SmallestSize{640, 360};
/// Also stands for a display that does not tell.
constexpr int SlowestRefreshRate = 60;
constexpr int ColorBits = 8;
constexpr int DepthBits = 24;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool isOffscreen = false;
// Starts true, so the first gain of focus after opening raises no signal.
bool isFocused = true;
int swapInterval = 0;
glm::ivec2 pixelSize = WindowSettings().Size;

[[noreturn]] void Fail(std::string_view problem) {
    // The message is put together before Close, whose own SDL calls could replace the error text.
    const std::string line = fmt::format("{} ({})", problem, SDL_GetError());
    Window::Close();
    throw std::runtime_error(line);
}

void StartVideo(bool offscreen) {
    // SDL reads several of these hints only while the video driver starts, so they all precede
    // SDL_InitSubSystem. With touch-made mouse events off, a finger does not arrive a second time
    // as a mouse.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Left to itself SDL falls back on a driver that shows nothing, and Wayland complains aloud when it is absent.
    // SDL_VIDEODRIVER still overrides this list.
    const char* displays = SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11,KMSDRM";
    // An offscreen request overrides even the environment variable, while the list for displays
    // gives way to it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : displays,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("There is no display to open a window on");
    }
    // Asks for the driver in use rather than trusting the argument, since the environment may have
    // chosen offscreen as well.
    isOffscreen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

SDL_Window* NewWindow(const char* title, glm::ivec2 size) {
    // SDL applies these attributes to windows and contexts made afterwards. SetSize comes through
    // here too, so that its new window suits the existing context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, ColorBits);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);
    SDL_Window* created = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                           SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (created == nullptr) {
        Fail("The window cannot be opened");
    }
    return created;
}

void NoteSize(glm::ivec2 size) {
    // An unchanged or empty size is ignored. The new size is stored before the signal, so a
    // handler that calls Size already gets it.
    if (size != pixelSize && size.x > 0 && size.y > 0) {
        pixelSize = size;
        Window::Resized.Raise(size);
    }
}

void NoteDrawableSize() {
    glm::ivec2 size{0};
    // The event gives the size in the system's units, which on a dense display are not pixels:
    // 1280x720 units may be 2560x1440 pixels.
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    NoteSize(size);
}

void OnWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        NoteDrawableSize();
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        Window::SetFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    }
}

} // namespace

void Window::Open(const WindowSettings& settings) {
    StartVideo(settings.Offscreen);
    window = NewWindow(settings.Title.c_str(), settings.Size);
    context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        Fail("The display does not offer OpenGL ES 3");
    }
    if (!isOffscreen) {
        SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
        SDL_GL_SetSwapInterval(1);
    }
    // SDL starts with text input on, and an input method would swallow the steering keys.
    SDL_StopTextInput();
    NoteDrawableSize();
}

void Window::Close() {
    if (context != nullptr) {
        SDL_GL_DeleteContext(std::exchange(context, nullptr));
    }
    if (window != nullptr) {
        SDL_DestroyWindow(std::exchange(window, nullptr));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Without this the overriding hint of an offscreen window would still hold at the next Open,
    // and no display could be chosen.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

bool Window::IsOpen() {
    return window != nullptr;
}

bool Window::IsOnDisplay() {
    return IsOpen() && !isOffscreen;
}

glm::ivec2 Window::Size() {
    return pixelSize;
}

void Window::SetSize(glm::ivec2 size) {
    if (IsOnDisplay()) {
        // This only asks. pixelSize follows when PollEvents meets the size event, with what the
        // system really granted.
        SDL_SetWindowSize(window, size.x, size.y);
        return;
    }
    if (IsOpen() && size != pixelSize) {
        // An offscreen surface keeps the size that it was made with, so the context moves to a new one.
        SDL_Window* resized = NewWindow(SDL_GetWindowTitle(window), size);
        // The context moves over before the old window goes, so it is never left on a destroyed
        // surface.
        SDL_GL_MakeCurrent(resized, context);
        SDL_DestroyWindow(std::exchange(window, resized));
    }
    NoteSize(size);
}

bool Window::HasFocus() {
    return isFocused;
}

void Window::SetFocus(bool hasFocus) {
    if (std::exchange(isFocused, hasFocus) == hasFocus) {
        return;
    }
    // Keys let go while another window has the focus are not reported here, so Input lets go of
    // them before the handlers hear of the loss.
    if (!hasFocus) {
        Input::ReleaseAll();
    }
    FocusChanged.Raise(hasFocus);
}

void Window::PollEvents() {
    SDL_Event event;
    // A handler may close the window during this loop, so that is checked before each event.
    // Offscreen the queue is still emptied, but its events are dropped.
    while (IsOpen() && SDL_PollEvent(&event) != 0) {
        if (isOffscreen) {
            continue;
        }
        if (event.type == SDL_QUIT) {
            CloseRequested.Raise();
        } else if (event.type == SDL_WINDOWEVENT) {
            OnWindowEvent(event.window);
        } else if (auto input = ToInputEvent(event, *window)) {
            Input::Inject(std::move(*input));
        }
    }
}

void Window::Present() {
    if (IsOnDisplay()) {
        SDL_GL_SwapWindow(window);
    }
}

void Window::SetSwapInterval(int refreshes) {
    // Only noted for PacedFrameRate; the driver keeps the interval of 1 that Open gave it.
    swapInterval = refreshes;
}

// The frame loop waits out the further refreshes, since many drivers know no interval above 1.
int Window::PacedFrameRate() {
    if (!IsOnDisplay() || swapInterval <= 0) {
        return 0;
    }
    SDL_DisplayMode display{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &display);
    // At 144 Hz an interval of 2 gives 72. A display that reports 0 counts as 60 Hz, so an
    // interval of 2 gives 30.
    return std::max(display.refresh_rate, SlowestRefreshRate) / swapInterval;
}

void Window::BeginTextInput(Vec2 boxMin, Vec2 boxMax) {
    if (!IsOnDisplay()) {
        return;
    }
    const float scale = PixelsPerUnit(*window);
    // SDL measures from the top left in units. With a height of 720 pixels and a scale of 2, a box
    // from (100, 50) to (300, 80) gets its corner at (50, 320) and an extent of (100, 15).
    const Vec2 corner = Vec2(boxMin.x, static_cast<float>(pixelSize.y) - boxMax.y) / scale;
    const Vec2 extent = (boxMax - boxMin) / scale;
    const SDL_Rect box{ToInt(corner.x), ToInt(corner.y), ToInt(extent.x), ToInt(extent.y)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&box);
}

void Window::EndTextInput() {
    if (IsOnDisplay()) {
        SDL_StopTextInput();
    }
}
