#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

struct epoll_event;

namespace Server {

/// The server's one loop: a single set of every socket that the kernel watches, the steps that wait for their turn,
/// and the few timers. Each turn asks the kernel once for all that is ready and then runs every step that waits, each
/// once, in the order in which they were posted, so that a link that has much to do takes its turns between the
/// others'. Nothing here blocks but the wait for the kernel.
class EventLoop {
public:
    using Time = std::chrono::steady_clock::time_point;
    using Step = std::function<void()>;

    /// What hears of a socket that became ready. It is told only inside a turn, before that turn's steps run, so it
    /// should note what it heard and post the work that follows.
    class Watcher {
    public:
        virtual void OnReady(bool isReadable, bool isWritable) = 0;

    protected:
        ~Watcher() = default;
    };

    /// Steps that one call of Run takes at most once its time is up, so that a peer that never pauses cannot keep the
    /// battles' clocks from running.
    static constexpr size_t MostSteps = 4096;

    EventLoop();
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    /// Tells the watcher each time the socket becomes readable or writable, once for each change: a watcher that
    /// stops reading before the socket is empty hears nothing more until more comes. It is also told once at the
    /// start of what is ready then. The watcher must outlive the watch, which ends with Forget. False, with errno
    /// set, if the kernel cannot watch one more.
    [[nodiscard]] bool Watch(int socket, Watcher& watcher);
    /// Before the socket is closed: a copy of it held elsewhere, as by a child process that has not yet started its
    /// program, would otherwise keep it in the set.
    void Forget(int socket);

    /// Runs the step in the next turn, behind those that already wait.
    void Post(Step step);
    /// Posts the step once that moment has come.
    void At(Time when, Step step);

    /// Runs what is ready now and whatever becomes ready until `until`. While the kernel keeps telling of several
    /// sockets within each while of `gathering`, the loop lets it gather what comes for that long before it looks
    /// again, rather than waiting to be woken by the next message: a wake-up costs more than a message takes, so a
    /// busy server handles several at each, and answers each that much later at most. Once a while passes with news
    /// of fewer, the loop waits to be woken again, so that a lone client who waits for each answer is answered at
    /// once, however fast he asks.
    void Run(Time until, std::chrono::nanoseconds gathering);

private:
    /// Sockets, each counted once, that the kernel must tell of within a while for the next while to gather.
    static constexpr size_t SocketsWorthGathering = 2;

    /// The sockets that the kernel told of within one while of gathering, each counted once, as many as decide.
    class BusyWhile {
    public:
        void Heard(const void* socket);
        bool HeardEnough() const { return count >= SocketsWorthGathering; }
        bool IsOverAt(Time now) const { return now >= end; }
        void StartAnother(Time now, std::chrono::nanoseconds length);

    private:
        Time end{};
        size_t count = 0;
        std::array<const void*, SocketsWorthGathering> heard{};
    };

    /// Asks the kernel once, waiting at most `wait`, and runs the steps that were waiting then. Returns how many.
    size_t Turn(std::chrono::nanoseconds wait);
    /// Tells the watchers what the kernel says is ready, waiting at most `wait`.
    void Listen(std::chrono::nanoseconds wait);
    /// Once a while is over, decides from what it heard whether the next gathers.
    void EndBusyWhile(std::chrono::nanoseconds gathering);
    int WaitForKernel(std::chrono::nanoseconds wait);
    void PostDueTimers();
    /// How long the loop may wait for the kernel before `until`, or before the next timer.
    std::chrono::nanoseconds WaitBefore(Time until) const;

    int set = -1;
    /// The last while heard of several sockets, so each look in this one first gathers.
    bool isGathering = false;
    BusyWhile busyWhile;
    /// Whether the kernel waits to the nanosecond.
    bool hasFineWait = true;
    /// What one look at the kernel tells, kept from look to look.
    std::vector<epoll_event> events;
    std::deque<Step> ready;
    std::multimap<Time, Step> timers;
};

} // namespace Server
