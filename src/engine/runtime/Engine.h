#pragma once

#include "engine/core/Signal.h"
#include "engine/core/maths/Math.h"

#include <filesystem>
#include <string>

enum class EngineMode {
    Windowed,
    /// Lays out every frame, but draws only when a picture is asked for. For tests and tools.
    Offscreen,
    /// No window, context or audio device. Scenes still run.
    Headless,
};

struct EngineSettings {
    EngineMode Mode = EngineMode::Windowed;
    std::string Title;
    glm::ivec2 Size{1280, 720};
    /// Made if it is missing. Without one, nothing is stored.
    std::filesystem::path DataFolder;
};

/// Starts the engine's parts, runs the frames, and stops everything in order when it goes. One lives at a time.
///
///     Engine engine({.Title = "Skarnell", .DataFolder = folder});
///     Scenes::Load("boot");
///     engine.Run();
class Engine : public Object {
public:
    /// Throws std::runtime_error, with one line for the user, if there is no display or no data folder can be made.
    explicit Engine(const EngineSettings& settings);
    ~Engine() override;

    /// Runs frames in real time until Quit, the closing of the window, SIGTERM or SIGINT.
    void Run();

    /// Runs one frame of that length at once.
    void RunFrame(float seconds);

    /// The frame still runs to its end.
    static void Quit();
    static bool IsQuitting();

    static bool IsHeadless();

    /// The most frames a second; 0 leaves the pace to the display.
    static void SetTargetFrameRate(int framesPerSecond);

    /// Raised when the engine stops, while the scene still stands. The stored settings are saved afterwards.
    static inline Signal<> Stopping;
};
