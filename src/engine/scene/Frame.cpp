#include "engine/scene/Frame.h"

#include "engine/core/tasks/TaskRun.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/NodeStore.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

namespace {

struct System {
    FramePhase phase;
    void (*run)();
    int order;
};

std::vector<System>& Systems() {
    static std::vector<System> systems;
    return systems;
}

void RunPhase(FramePhase phase) {
    for (const System& system : Systems()) {
        if (system.phase == phase) {
            Contain(nullptr, "a frame system", system.run);
        }
    }
}

void RunSteps() {
    // Without the tolerance, rounding would now and then give a frame of exactly one step none, and the next two.
    constexpr double Tolerance = 1e-6;
    static double unsimulated = 0;
    unsimulated += Time::Delta();
    Time::SetInStep(true);
    for (; unsimulated + Tolerance >= Time::StepLength; unsimulated -= Time::StepLength) {
        Hooks::Run(RepeatingHook::Step);
        RunPhase(FramePhase::Contacts);
    }
    Time::SetInStep(false);
}

} // namespace

void Frame::Run(float seconds) {
    Time::BeginFrame(seconds);
    RunPhase(FramePhase::Input);
    RunSteps();
    Hooks::StartPending();
    Hooks::Run(RepeatingHook::Frame);
    TaskRun::ResumeDue();
    RunPhase(FramePhase::Animation);
    // Again, so that a screen which this frame opened is not drawn before it has filled itself.
    Hooks::StartPending();
    Hooks::Run(RepeatingHook::AfterFrame);
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Drawing);
    TaskRun::ResumeAtEndOfFrame();
    NodeStore::DestroyDue();
    Contain(nullptr, "the scene switch", &Scenes::SwitchIfAsked);
}

FrameSystem::FrameSystem(FramePhase phase, void (*run)(), int order) {
    auto& systems = Systems();
    systems.insert(std::ranges::upper_bound(systems, order, {}, &System::order), {phase, run, order});
}
