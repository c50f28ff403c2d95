#pragma once

#include "engine/core/Ref.h"
#include "engine/core/tasks/Task.h"

#include <string>

/// One started chain of coroutines, and the schedule that resumes all of them in their start order.
class TaskRun {
public:
    TaskRun(Owner owner, std::string name, std::coroutine_handle<> root, TaskPromiseBase& promise);
    TaskRun(const TaskRun&) = delete;
    TaskRun& operator=(const TaskRun&) = delete;
    ~TaskRun();

    /// Puts the task on the schedule and runs it to its first wait.
    static void Launch(const std::shared_ptr<TaskRun>& run);
    static void ResumeDue();
    static void ResumeAtEndOfFrame();

    const std::string& Name() const { return name; }
    bool Running() const { return !ended; }
    void Stop();
    void Park(Wait& until, std::coroutine_handle<> task);

private:
    bool IsDue();
    void Resume();
    void DestroyFrames();

    Owner owner;
    std::string name;
    std::coroutine_handle<> root;
    std::coroutine_handle<> innermost;
    TaskPromiseBase& promise;
    Wait wait;
    long parkedInFrame = 0;
    bool executing = false;
    bool ended = false;
};
