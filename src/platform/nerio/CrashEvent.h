#pragma once

#include "engine/core/Errors.h"

#include <functional>
#include <map>
#include <mutex>

namespace Nerio {

/// An event that asks its subscribers for something to attach to a crash report. Unlike a Signal it is raised on the
/// SDK's own thread, so any thread may use it.
template <class Result>
class CrashEvent {
public:
    using Delegate = std::function<Result()>;

    /// Returns the ticket for `Unsubscribe`.
    int Subscribe(Delegate subscriber) {
        const std::lock_guard lock(mutex);
        subscribers[++lastTicket] = std::move(subscriber);
        return lastTicket;
    }

    void Unsubscribe(int ticket) {
        const std::lock_guard lock(mutex);
        subscribers.erase(ticket);
    }

    /// The answer of the subscriber that was added last; an empty one if there is none, or if one of them fails.
    Result Raise() {
        std::unique_lock lock(mutex);
        const auto snapshot = subscribers;
        lock.unlock();
        Result answer;
        const bool succeeded = Contain(nullptr, "a crash report", [&] {
            for (const auto& [ticket, subscriber] : snapshot) {
                answer = subscriber();
            }
        });
        return succeeded ? answer : Result();
    }

private:
    std::mutex mutex;
    std::map<int, Delegate> subscribers;
    int lastTicket = 0;
};

} // namespace Nerio
