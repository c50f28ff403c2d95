/*
 * Keeps the runs that one owner has started, so that they can be found by name and stopped
 * together. The schedule in TaskRun shares them and does the resuming.
 */
#include "engine/core/tasks/TaskGroup.h"

#include "engine/core/tasks/TaskRun.h"

#include <algorithm>

bool TaskGroup::IsRunning(std::string_view name) const {
    return std::ranges::any_of(runs, [&](const auto& run) { return run->Running() && run->Name() == name; });
}

void TaskGroup::Stop(std::string_view name) {
    // Stopping runs the destructors of a task's variables, which may start other tasks.
    const auto snapshot = runs;
    for (const auto& run : snapshot) {
        if (run->Name() == name) {
            run->Stop();
        }
    }
}

void TaskGroup::StopAll() {
    // The list is emptied first, so that tasks started by destructors cannot disturb the loop.
    for (const auto& run : std::exchange(runs, {})) {
        run->Stop();
    }
}

TaskHandle TaskGroup::Launch(std::coroutine_handle<> frame, TaskPromiseBase& promise, std::string_view name) {
    // Ended runs stay listed until the next launch or StopAll.
    std::erase_if(runs, [](const auto& run) { return !run->Running(); });
    const auto run = std::make_shared<TaskRun>(owner, std::string(name), frame, promise);
    // Listed before it first runs, so the task can already be found by name.
    runs.push_back(run);
    TaskRun::Launch(run);
    return TaskHandle(run);
}
