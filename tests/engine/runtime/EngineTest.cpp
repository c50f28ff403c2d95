/*
 * Runs a whole engine without a window until a signal stops it, then starts a second one on the
 * same data folder to see what was saved. A last test checks that a windowed engine fails cleanly
 * without a display.
 */
#include "engine/runtime/Engine.h"

#include "engine/core/files/StoredSettings.h"
#include "engine/core/time/Time.h"
#include "engine/os/Device.h"
#include "engine/os/Window.h"
#include "engine/scene/Register.h"
#include "tests/support/TemporaryFolder.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>

/// Sends its own process SIGTERM in its tenth frame, and stores the count when it goes.
class Terminator : public Component {
public:
    void OnFrame() override {
        if (++frames == 10) {
            std::raise(SIGTERM);
        }
    }
    // Storing this late shows that settings are written only after the nodes have gone.
    void OnDestroy() override { StoredSettings::SetInt("frames", frames); }

private:
    REFLECT(Terminator, Component);

    int frames = 0;
};

REGISTER(Terminator);

TEST(Engine, KeepsItsPaceAndSavesOnSigterm) {
    const TemporaryFolder folder;
    const EngineSettings settings{.Mode = EngineMode::Headless, .DataFolder = folder / "data"};
    std::string deviceId;
    {
        Engine engine(settings);
        EXPECT_FALSE(Window::IsOpen());
        deviceId = Device::UniqueId();
        Node::Create()->Add<Terminator>();
        Engine::SetTargetFrameRate(100);
        const auto start = std::chrono::steady_clock::now();
        engine.Run();
        // Ten frames at 100 a second take at least 100 milliseconds.
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    }
    const Engine restarted(settings);
    // Exactly 10: no frame follows the one with the signal.
    EXPECT_EQ(StoredSettings::GetInt("frames"), 10);
    EXPECT_EQ(Device::UniqueId(), deviceId);
}

TEST(Engine, RefusesToStartWithoutADisplay) {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("DISPLAY");
    EXPECT_THROW(Engine({.Mode = EngineMode::Windowed}), std::runtime_error);
}
