#pragma once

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

    /// Runs what is ready now and whatever becomes ready until `until`. While each look at the kernel finds several
    /// sockets ready, the loop lets the kernel gather what comes for `gathering` before it looks again, rather than
    /// waiting to be woken by the next message: a wake-up costs more than a message takes, so a busy server handles
    /// several at each, and answers each that much later at most. A look that finds one socket or none waits to be
    /// woken again, so that a lone client who waits for each answer is answered at once.
    void Run(Time until, std::chrono::nanoseconds gathering);

private:
    /// Sockets that one look must find ready for the next to gather first.
    static constexpr int SocketsWorthGathering = 2;

    /// Asks the kernel once, waiting at most `wait`, and runs the steps that were waiting then. Returns how many.
    size_t Turn(std::chrono::nanoseconds wait);
    /// Tells the watchers what the kernel says is ready, waiting at most `wait`. Returns of how many sockets.
    int Listen(std::chrono::nanoseconds wait);
    int WaitForKernel(std::chrono::nanoseconds wait);
    void PostDueTimers();
    /// How long the loop may wait for the kernel before `until`, or before the next timer.
    std::chrono::nanoseconds WaitBefore(Time until) const;

    int set = -1;
    /// The last look found several sockets ready, so the next first gathers.
    bool isGathering = false;
    /// Of how many sockets the last look at the kernel told.
    int socketsLastFound = 0;
    /// Whether the kernel waits to the nanosecond.
    bool hasFineWait = true;
    /// What one look at the kernel tells, kept from look to look.
    std::vector<epoll_event> events;
    std::deque<Step> ready;
    std::multimap<Time, Step> timers;
};

} // namespace Server
