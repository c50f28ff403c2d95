#include "tests/rig/Rig.h"

#include "engine/core/files/Files.h"
#include "engine/core/maths/Random.h"
#include "engine/core/time/Clock.h"
#include "engine/core/time/Time.h"
#include "engine/os/ImageFormats.h"
#include "engine/os/Input.h"
#include "engine/os/Web.h"
#include "engine/render/Graphics.h"
#include "engine/ui/input/Pointers.h"
#include "tests/rig/ChildRole.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace {

/// In real time. Only a fault takes this long, however busy the machine is.
constexpr std::chrono::seconds LongestSettling(60);

/// The shape of screen that this run of the journeys is asked to look at, or none for the usual 16:9.
const char* AskedShape() {
    return std::getenv("SKARNELL_SHAPE");
}

glm::ivec2 WindowOfShape(std::string_view shape) {
    if (shape == "4x3") {
        return RigWindows::FourByThree;
    }
    if (shape == "21x9") {
        return RigWindows::TwentyOneByNine;
    }
    throw std::invalid_argument(fmt::format("SKARNELL_SHAPE is \"{}\"; it takes 4x3 or 21x9", shape));
}

/// A journey that chose its own window keeps it; one that chose none takes the asked shape, else the usual 16:9.
glm::ivec2 WindowFor(glm::ivec2 chosen) {
    if (chosen != glm::ivec2(0, 0)) {
        return chosen;
    }
    const char* shape = AskedShape();
    if (shape == nullptr) {
        return RigWindows::SixteenByNine;
    }
    return WindowOfShape(shape);
}

std::string ShotsFolder() {
    const char* shape = AskedShape();
    return shape == nullptr ? "shots" : fmt::format("shots-{}", shape);
}

} // namespace

Rig::Rig(const RigSettings& settings) : frameLength(settings.FrameLength) {
    Clock::MakeVirtual(ChildRole::IsPlaying() ? ChildRole::AwaitFrame() : settings.UnixMilliseconds);
    Random::Seed(settings.Seed);
    Time::SetScale(1);
    engine.emplace(EngineSettings{.Mode = settings.Headless ? EngineMode::Headless : EngineMode::Offscreen,
                                  .Size = WindowFor(settings.Size),
                                  .DataFolder = settings.DataFolder.empty() ? ownFolder.Path() : settings.DataFolder});
    SettleWith(Web::Poll);
}

Rig::~Rig() {
    // The next test of this process must not find a finger still down, nor a press that the controls still hold
    // for it: a finger of the next test with the same number would only end that press.
    Input::ReleaseAll();
    Input::BeginFrame();
    for (const InputEvent& event : Input::Events()) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
            Pointers::Feed(*pointer);
        }
    }
}

void Rig::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // What the last frame sent reaches its peers before the clock moves on, so that a server in this process
        // hears it before its next tick however late the threads that carry it are.
        Settle();
        const auto parentsDate = ChildRole::IsPlaying() ? std::optional(ChildRole::AwaitFrame()) : std::nullopt;
        Clock::Advance(frameLength);
        if (parentsDate) {
            Clock::SetDate(*parentsDate);
        }
        Settle();
        engine->RunFrame(frameLength);
        AfterFrame.Raise();
    }
}

void Rig::RunFor(float seconds) {
    Step(RoundToInt(seconds / frameLength));
}

void Rig::RunUntil(const std::function<bool()>& condition, float withinSeconds, Caller caller) {
    if (!TryUntil(condition, withinSeconds)) {
        Fail(caller, fmt::format("waited {} s in vain", withinSeconds));
    }
}

bool Rig::TryUntil(const std::function<bool()>& condition, float withinSeconds) {
    for (int framesLeft = CeilToInt(withinSeconds / frameLength); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void Rig::Fail(Caller caller, std::string_view problem) {
    throw std::runtime_error(fmt::format("{}:{}: {}", caller.file_name(), caller.line(), problem));
}

void Rig::MoveDate(std::int64_t seconds) {
    Clock::SetDate(Clock::UnixMilliseconds() + seconds * 1000);
}

void Rig::PressKey(const std::string& key) {
    HoldKey(key);
    ReleaseKey(key);
}

void Rig::HoldKey(const std::string& key) {
    Deliver(KeyEvent{.Key = key, .IsDown = true});
}

void Rig::ReleaseKey(const std::string& key) {
    Deliver(KeyEvent{.Key = key, .IsDown = false});
}

void Rig::Type(const std::string& text) {
    Deliver(TextEvent{text});
}

void Rig::Deliver(InputEvent event) {
    Input::Inject(std::move(event));
    Step();
}

Bitmap Rig::Shoot(const std::string& name) {
    BeforeShot.Raise();
    Bitmap picture = Graphics::Capture();
    const std::filesystem::path file =
        (Files::ProgramFolder() / "../.." / ShotsFolder() / (name + ".png")).lexically_normal();
    if (!SavePng(picture, file)) {
        throw std::runtime_error(file.string() + " cannot be written");
    }
    return picture;
}

Bitmap Rig::ShootForThisTest(const std::string& folder) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? fmt::format("{}.{}", test->test_suite_name(), test->name()) : "outside_a_test";
    // A parameterised test's name holds slashes, which would make folders of it.
    std::ranges::replace(name, '/', '_');
    return Shoot(folder + "/" + name);
}

void Rig::SettleWith(std::function<bool()> isBusy) {
    outsideWork.push_back(std::move(isBusy));
}

bool Rig::IsBusy() {
    bool isAnyBusy = false;
    for (const auto& isBusy : outsideWork) {
        isAnyBusy = isBusy() || isAnyBusy;
    }
    return isAnyBusy;
}

void Rig::Settle() {
    const auto deadline = std::chrono::steady_clock::now() + LongestSettling;
    while (IsBusy()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("The work outside the frames never settled");
        }
        std::this_thread::yield();
    }
}
