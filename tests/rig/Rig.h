#pragma once

#include "engine/os/Bitmap.h"
#include "engine/os/InputEvent.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "tests/support/TemporaryFolder.h"

#include <functional>
#include <optional>
#include <source_location>

struct RigSettings {
    glm::ivec2 Size{1280, 720};
    /// Without one, the rig makes its own and removes it afterwards.
    std::filesystem::path DataFolder;
    bool Headless = false;
    float FrameLength = 0.02f;
    /// Wednesday, 12 March 2025, at noon UTC. A child process takes its parent's date instead.
    std::int64_t UnixMilliseconds = 1'741'780'800'000;
    std::uint64_t Seed = 1;
};

/// Runs the engine for a test, on a virtual clock, and plays it as a user would. docs/testing.md has examples.
/// What cannot be done throws, which fails and ends the test.
class Rig {
public:
    using Caller = std::source_location;

    explicit Rig(const RigSettings& settings = {});
    virtual ~Rig();

    // Time

    void Step(int frames = 1);
    void RunFor(float seconds);
    void RunUntil(const std::function<bool()>& condition, float withinSeconds = 10, Caller caller = Caller::current());

    /// Moves the date, but neither the game's time nor the monotonic clock.
    void MoveDate(std::int64_t seconds);

    // Keys

    void PressKey(const std::string& key);
    void HoldKey(const std::string& key);
    void ReleaseKey(const std::string& key);
    void PressBack() { PressKey("Escape"); }

    /// Types into whatever has the focus.
    void Type(const std::string& text);

    // Looking

    /// Draws the frame to build/shots/<name>.png, and gives the picture.
    Bitmap Shoot(const std::string& name);

    // Extending the rig

    /// Adds work that goes on outside the frames, such as a link. Before each frame, the rig calls all of these
    /// until none says that it is busy.
    void SettleWith(std::function<bool()> isBusy);

    /// Calls each of them once.
    bool IsBusy();

    Signal<> AfterFrame;

private:
    void Settle();
    void Deliver(InputEvent event);

    float frameLength;
    TemporaryFolder ownFolder;
    std::vector<std::function<bool()>> outsideWork;
    std::optional<Engine> engine;
};
