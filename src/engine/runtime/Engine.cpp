/*
 * Opens what the chosen mode needs, paces the frame loop, and takes everything down again. A
 * headless engine only sets a window size, an offscreen one opens a window and graphics, and a
 * windowed one adds audio and draws in the drawing phase. Run repeats RunFrame until the quitting
 * flag is set, be it by the window's close request, a signal or a direct call of Quit. Mode, frame
 * rate and flag are shared by the whole file, so the static methods need no engine at hand.
 */
#include "engine/runtime/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/core/files/StoredSettings.h"
#include "engine/os/Device.h"
#include "engine/os/Input.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fmt/format.h>
#include <thread>

namespace {

using RealClock = std::chrono::steady_clock;

constexpr int UsualFrameRate = 60;
/// Keeps a display that does not pace the frames, or a hidden window, from taking a whole core.
constexpr int HighestFrameRate = 240;
/// After a longer stall the game falls behind rather than leaping ahead.
constexpr float LongestFrame = 1.0f / 3;

EngineMode mode = EngineMode::Offscreen;
int targetFrameRate = UsualFrameRate;
// Atomic because a signal handler may set it while the loop is reading it.
std::atomic<bool> isQuitting = false;

void OpenDataFolder(const std::filesystem::path& folder) {
    Device::SetDataFolder(folder);
    if (folder.empty()) {
        return;
    }
    std::error_code error;
    // A folder that already exists is no error here, so only a real failure throws.
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("The data folder {} cannot be made ({})", folder.string(), error.message()));
    }
    StoredSettings::Open(folder / "settings.json");
}

/// A second signal of the same kind ends the process at once.
void QuitOnSignals() {
    struct sigaction action{};
    action.sa_handler = [](int) { Engine::Quit(); };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

RealClock::duration FrameInterval() {
    const int paced = Window::PacedFrameRate();
    // A rate reported by the window wins over the target. With none and a target of 60 a frame
    // lasts 1/60 s; a target of 0 falls back to 240, which also caps a display of 360.
    const int wanted = paced > 0 ? paced : targetFrameRate;
    const int rate = wanted > 0 ? std::min(wanted, HighestFrameRate) : HighestFrameRate;
    return RealClock::duration(std::chrono::seconds(1)) / rate;
}

Ref<Node> MainCameraNode() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->GetNode() : nullptr;
}

// The mode is read at each call, since this object is made before an engine has chosen one.
const FrameSystem drawing(FramePhase::Drawing, [] {
    if (mode == EngineMode::Windowed) {
        Graphics::Draw();
    }
});

} // namespace

Engine::Engine(const EngineSettings& settings) {
    mode = settings.Mode;
    // The flag outlives an engine, whose destructor leaves it set. Without this, the Run of a
    // later engine would end at once.
    isQuitting = false;
    std::signal(SIGPIPE, SIG_IGN);
    OpenDataFolder(settings.DataFolder);
    if (IsHeadless()) {
        Window::SetSize(settings.Size);
    } else {
        Window::Open({.Title = settings.Title, .Size = settings.Size, .Offscreen = mode == EngineMode::Offscreen});
        Graphics::Start();
    }
    if (mode == EngineMode::Windowed) {
        Audio::Open();
    }
    Audio::FindListener = MainCameraNode;
    Window::CloseRequested.Join(this, &Engine::Quit);
}

Engine::~Engine() {
    isQuitting = true;
    // Listeners come before the clearing of the scene, and saving comes after both, so that
    // settings changed by either are still stored.
    Stopping.Raise();
    Scenes::Clear();
    StoredSettings::Save();
    Audio::Close();
    if (Graphics::IsStarted()) {
        Graphics::Stop();
    }
    Window::Close();
}

void Engine::Run() {
    QuitOnSignals();
    RealClock::time_point due = RealClock::now();
    // Set back by one interval, so that the first frame has about the usual length instead of
    // none.
    RealClock::time_point previous = due - FrameInterval();
    while (!IsQuitting()) {
        const RealClock::time_point now = RealClock::now();
        RunFrame(std::min(std::chrono::duration<float>(now - previous).count(), LongestFrame));
        previous = now;
        // Counting from when the frame was due keeps late wake-ups from adding up; lost time is not made up for.
        due = std::max(due + FrameInterval(), RealClock::now());
        // With an interval of 16 ms, a frame due at 16 that wakes at 18 and works for 5 sleeps
        // until 32. One that ends at 40 makes 40 the new due time and does not sleep.
        std::this_thread::sleep_until(due);
    }
}

void Engine::RunFrame(float seconds) {
    Window::PollEvents();
    Input::BeginFrame();
    Frame::Run(seconds);
    Window::Present();
}

void Engine::Quit() {
    isQuitting = true;
}

bool Engine::IsQuitting() {
    return isQuitting;
}

bool Engine::IsHeadless() {
    return mode == EngineMode::Headless;
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}
