#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class TaskRun;

/// What the coroutines of one chain share, whatever they return.
struct TaskPromiseBase {
    struct ResumeCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
        void await_resume() const noexcept {}

        std::coroutine_handle<> caller;
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {caller}; }
    void unhandled_exception() { failure = std::current_exception(); }

    TaskRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct TaskResult : TaskPromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    std::optional<T> result;
};

template <>
struct TaskResult<void> : TaskPromiseBase {
    void return_void() const {}
};

/// A flow that spans frames, written as one coroutine. It does nothing until it is started by a component
/// (or a TaskGroup), or awaited by another task, which then gets its result or its exception.
/// Take arguments by value: the caller's variables are gone by the first resumption.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Task() {
        if (frame) {
            frame.destroy();
        }
    }

    bool await_ready() const { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        frame.promise().run = caller.promise().run;
        frame.promise().caller = caller;
        return frame;
    }

    T await_resume() {
        if (frame.promise().failure) {
            std::rethrow_exception(frame.promise().failure);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*frame.promise().result);
        }
    }

private:
    friend class TaskGroup;

    explicit Task(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// What a task is suspended on. Made by the functions below, and awaited at once.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, Seconds, RealSeconds, Condition, EndOfFrame, Abandon };

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        Park(*task.promise().run, task);
    }
    void await_resume() const {}

    void Park(TaskRun& run, std::coroutine_handle<> task);

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

Wait NextFrame();

/// Waits for scaled time, and at least until the next frame.
Wait Seconds(float seconds);

/// Waits for unscaled time, and at least until the next frame.
Wait RealSeconds(float seconds);

/// Goes on at once if the condition holds, and otherwise tests it once a frame.
Wait Until(std::function<bool()> condition);

/// Waits until the frame has been drawn.
Wait EndOfFrame();

/// Ends this task and every task that is waiting for it, without resuming them. Their destructors run.
Wait Abandon();

/// A started task. It reads as false once that has ended, and awaiting it waits for that.
class TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(std::nullptr_t) {}
    explicit TaskHandle(std::weak_ptr<TaskRun> run) : run(std::move(run)) {}

    bool Running() const;
    explicit operator bool() const { return Running(); }

    /// A task that stops itself runs on to its next wait.
    void Stop() const;

    Wait operator co_await() const;

private:
    std::weak_ptr<TaskRun> run;
};
