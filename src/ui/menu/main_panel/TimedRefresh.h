#pragma once

#include "engine/core/tasks/Task.h"
#include "engine/core/time/Clock.h"
#include "engine/core/time/DateTime.h"

/// A request that is sent when a time has come. One runs at a time, and should the answer leave that time in the past,
/// the next waits a while.
class TimedRefresh {
public:
    bool IsDue(DateTime time) const { return !running && time <= DateTime::Now() && Clock::Monotonic() >= notBefore; }

    void Began(TaskHandle task) {
        running = std::move(task);
        notBefore = Clock::Monotonic() + PauseSeconds;
    }

private:
    static constexpr double PauseSeconds = 5;

    TaskHandle running;
    double notBefore = 0;
};
