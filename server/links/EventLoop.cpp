#include "server/links/EventLoop.h"

#include <algorithm>
#include <cerrno>
#include <sys/epoll.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace Server {
namespace {

using Clock = std::chrono::steady_clock;

/// Sockets told of in one look at the kernel; any more wait for the next.
constexpr int EventsPerLook = 512;

} // namespace

EventLoop::EventLoop() : set(epoll_create1(EPOLL_CLOEXEC)), events(EventsPerLook) {
    if (set < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot watch sockets");
    }
}

EventLoop::~EventLoop() {
    // The steps own links, whose closing forgets their sockets here.
    std::exchange(ready, {}).clear();
    std::exchange(timers, {}).clear();
    close(set);
}

bool EventLoop::Watch(int socket, Watcher& watcher) {
    // Edge-triggered, so that a socket that is not read for a while, as a link waits for its turn, does not wake the
    // loop again and again; and writability is asked for once, as the kernel tells of it only after a full queue.
    epoll_event event{.events = EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET, .data = {.ptr = &watcher}};
    return epoll_ctl(set, EPOLL_CTL_ADD, socket, &event) == 0;
}

void EventLoop::Forget(int socket) {
    epoll_ctl(set, EPOLL_CTL_DEL, socket, nullptr);
}

void EventLoop::Post(Step step) {
    ready.push_back(std::move(step));
}

void EventLoop::At(Time when, Step step) {
    timers.emplace(when, std::move(step));
}

void EventLoop::Run(Time until, std::chrono::nanoseconds gathering) {
    bool hasLooked = false;
    while (Clock::now() < until) {
        if (ready.empty() && isGathering) {
            std::this_thread::sleep_until(std::min(until, Clock::now() + gathering));
        }
        const bool mayWait = ready.empty() && !isGathering;
        Turn(mayWait ? WaitBefore(until) : std::chrono::nanoseconds::zero());
        EndBusyWhile(gathering);
        hasLooked = true;
    }
    // Not waiting, it handles only what is ready, and what that leads to; waiting, what it left to do.
    bool isQuiet = hasLooked && ready.empty();
    for (size_t steps = 0; !isQuiet && steps < MostSteps;) {
        const size_t ran = Turn(std::chrono::nanoseconds::zero());
        isQuiet = ran == 0;
        steps += ran;
    }
}

size_t EventLoop::Turn(std::chrono::nanoseconds wait) {
    Listen(wait);
    PostDueTimers();
    // Those posted meanwhile wait for the next turn, behind the others' news from the kernel.
    const size_t count = std::min(ready.size(), MostSteps);
    for (size_t step = 0; step < count; ++step) {
        const Step next = std::move(ready.front());
        ready.pop_front();
        next();
    }
    return count;
}

void EventLoop::Listen(std::chrono::nanoseconds wait) {
    const int count = std::max(WaitForKernel(wait), 0);
    for (int index = 0; index < count; ++index) {
        const std::uint32_t flags = events[index].events;
        // A failed or hung-up socket is read, or written, to learn how it ended.
        const bool isBroken = (flags & (EPOLLERR | EPOLLHUP)) != 0;
        busyWhile.Heard(events[index].data.ptr);
        static_cast<Watcher*>(events[index].data.ptr)
            ->OnReady(isBroken || (flags & (EPOLLIN | EPOLLRDHUP)) != 0, isBroken || (flags & EPOLLOUT) != 0);
    }
}

int EventLoop::WaitForKernel(std::chrono::nanoseconds wait) {
    if (hasFineWait) {
        const auto seconds = std::chrono::floor<std::chrono::seconds>(wait);
        const timespec timeout{.tv_sec = seconds.count(), .tv_nsec = (wait - seconds).count()};
        const int count = epoll_pwait2(set, events.data(), EventsPerLook, &timeout, nullptr);
        if (count >= 0 || errno != ENOSYS) {
            return count;
        }
        hasFineWait = false;
    }
    // Older kernels, and tools that run the server under watch, wait only in whole milliseconds.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
    return epoll_wait(set, events.data(), EventsPerLook,
                      static_cast<int>(std::min<std::int64_t>(milliseconds, INT32_MAX)));
}

void EventLoop::BusyWhile::Heard(const void* socket) {
    const auto counted = heard.begin() + static_cast<std::ptrdiff_t>(count);
    if (count < heard.size() && std::find(heard.begin(), counted, socket) == counted) {
        heard[count++] = socket;
    }
}

void EventLoop::BusyWhile::StartAnother(Time now, std::chrono::nanoseconds length) {
    end = now + length;
    count = 0;
}

void EventLoop::EndBusyWhile(std::chrono::nanoseconds gathering) {
    // Decided over a while rather than by each look: a look made only to run the steps that a turn left finds nothing
    // new, and the pings of two thousand players, spread evenly, each wake a loop that waits, and come alone.
    const Time now = Clock::now();
    if (busyWhile.IsOverAt(now)) {
        isGathering = busyWhile.HeardEnough() && gathering > std::chrono::nanoseconds::zero();
        busyWhile.StartAnother(now, gathering);
    }
}

void EventLoop::PostDueTimers() {
    const Time now = Clock::now();
    while (!timers.empty() && timers.begin()->first <= now) {
        Post(std::move(timers.begin()->second));
        timers.erase(timers.begin());
    }
}

std::chrono::nanoseconds EventLoop::WaitBefore(Time until) const {
    const Time end = timers.empty() ? until : std::min(until, timers.begin()->first);
    return std::max(std::chrono::nanoseconds::zero(), end - Clock::now());
}

} // namespace Server
