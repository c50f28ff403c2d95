/*
 * Makes the values that a coroutine awaits, and gives outside code a handle on a started task. A
 * Wait only describes what to wait for; once awaited, it is parked in the TaskRun, which decides
 * when to go on.
 */
#include "engine/core/tasks/Task.h"

#include "engine/core/tasks/TaskRun.h"

void Wait::Park(TaskRun& run, std::coroutine_handle<> task) {
    run.Park(*this, task);
}

Wait NextFrame() {
    return {Wait::Kind::Frame, 0, nullptr};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds, nullptr};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds, nullptr};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0, nullptr};
}

Wait Abandon() {
    return {Wait::Kind::Abandon, 0, nullptr};
}

bool TaskHandle::Running() const {
    const auto held = run.lock();
    return held && held->Running();
}

void TaskHandle::Stop() const {
    // The lock keeps the run alive while its frames are destroyed.
    if (const auto held = run.lock()) {
        held->Stop();
    }
}

Wait TaskHandle::operator co_await() const {
    // The copied handle is weak, so waiting for a task does not keep it alive.
    return Until([task = *this] { return !task.Running(); });
}
