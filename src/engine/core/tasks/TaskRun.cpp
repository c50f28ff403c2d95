/*
 * Drives started tasks from one global schedule. Launch runs a task to its first wait, ResumeDue
 * goes on with those whose wait is over, and ResumeAtEndOfFrame serves the remaining kind and
 * drops ended runs. Frames are never destroyed while their coroutine executes: Stop then only
 * marks the run, and Resume finishes the job.
 */
#include "engine/core/tasks/TaskRun.h"

#include "engine/core/time/Time.h"

#include <vector>

namespace {

// Never destroyed: at exit, what a suspended task refers to may be gone already.
std::vector<std::shared_ptr<TaskRun>>& Schedule() {
    static auto* const schedule = new std::vector<std::shared_ptr<TaskRun>>;
    return *schedule;
}

} // namespace

TaskRun::TaskRun(Owner owner, std::string name, std::coroutine_handle<> root, TaskPromiseBase& promise)
    : owner(std::move(owner)), name(std::move(name)), root(root), innermost(root), promise(promise) {
    // Awaited tasks copy this pointer from their caller, so that each wait in the chain finds its
    // run.
    promise.run = this;
}

TaskRun::~TaskRun() {
    DestroyFrames();
}

void TaskRun::Launch(const std::shared_ptr<TaskRun>& run) {
    Schedule().push_back(run);
    run->Resume();
}

void TaskRun::ResumeDue() {
    auto& schedule = Schedule();
    // Goes by index and a count taken beforehand, because a resumed task may launch others and so
    // grow the vector. Those wait for the next pass.
    for (std::size_t i = 0, count = schedule.size(); i < count; ++i) {
        TaskRun& run = *schedule[i];
        if (run.IsDue()) {
            run.Resume();
        }
    }
}

void TaskRun::ResumeAtEndOfFrame() {
    auto& schedule = Schedule();
    for (std::size_t i = 0, count = schedule.size(); i < count; ++i) {
        TaskRun& run = *schedule[i];
        if (run.Running() && !run.executing && run.wait.kind == Wait::Kind::EndOfFrame) {
            run.Resume();
        }
    }
    std::erase_if(schedule, [](const auto& run) { return !run->Running() && !run->executing; });
}

void TaskRun::Stop() {
    ended = true;
    if (!executing) {
        DestroyFrames();
    }
}

void TaskRun::Park(Wait& until, std::coroutine_handle<> task) {
    wait = std::move(until);
    // The next resumption goes straight to the task that waits, not to the root.
    innermost = task;
    parkedInFrame = Time::FrameCount();
    ended = ended || wait.kind == Wait::Kind::Abandon;
}

bool TaskRun::IsDue() {
    // A task parked in this frame is not due before the next, even for zero seconds.
    if (ended || executing || parkedInFrame == Time::FrameCount()) {
        return false;
    }
    switch (wait.kind) {
    case Wait::Kind::Frame:
        return true;
    case Wait::Kind::Seconds:
        // Counts down once per pass: 0.05 seconds at 0.02 a frame is over on the third.
        wait.seconds -= Time::Delta();
        return wait.seconds <= 0;
    case Wait::Kind::RealSeconds:
        wait.seconds -= Time::UnscaledDelta();
        return wait.seconds <= 0;
    case Wait::Kind::Condition: {
        bool holds = false;
        if (!Contain(owner.Get(), "a task's condition", [&] { holds = wait.condition(); })) {
            Stop();
        }
        return holds && !ended;
    }
    case Wait::Kind::EndOfFrame:
    case Wait::Kind::Abandon:
        break;
    }
    return false;
}

void TaskRun::Resume() {
    executing = true;
    innermost.resume();
    executing = false;
    // Must come before Stop, which destroys the frame that holds the promise.
    if (promise.failure) {
        Contain(owner.Get(), name.empty() ? "a task" : name, [&] { std::rethrow_exception(promise.failure); });
    }
    if (ended || root.done()) {
        Stop();
    }
}

void TaskRun::DestroyFrames() {
    wait = {};
    if (root) {
        // Cleared first, so that a destructor that calls Stop again finds nothing left to destroy.
        std::exchange(root, nullptr).destroy();
    }
}
