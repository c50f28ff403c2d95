#pragma once

#include <condition_variable>
#include <mutex>

/// Wakes one sleeping thread. A signal given while nobody waits is kept for the next wait.
class AutoResetEvent {
public:
    void Set() {
        {
            const std::lock_guard lock(mutex);
            signalled = true;
        }
        changed.notify_one();
    }

    void Wait() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return signalled; });
        signalled = false;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool signalled = false;
};
