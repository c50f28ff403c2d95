#pragma once

#include "engine/core/Ref.h"
#include "engine/core/tasks/Task.h"

#include <string_view>
#include <vector>

/// The running tasks of one owner, which end with the group. Every component has one.
class TaskGroup {
public:
    /// The owner only names the tasks in log lines.
    explicit TaskGroup(const Object* owner = nullptr) : owner(owner) {}
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;
    ~TaskGroup() { StopAll(); }

    /// Runs the task at once to its first wait, and from then on once a frame. Its result is dropped.
    template <class T>
    TaskHandle Start(Task<T> task, std::string_view name = {}) {
        const auto frame = std::exchange(task.frame, nullptr);
        return Launch(frame, frame.promise(), name);
    }

    bool IsRunning(std::string_view name) const;
    void Stop(std::string_view name);
    void StopAll();

private:
    TaskHandle Launch(std::coroutine_handle<> frame, TaskPromiseBase& promise, std::string_view name);

    const Object* owner;
    std::vector<std::shared_ptr<TaskRun>> runs;
};
