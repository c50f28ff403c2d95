#pragma once

#include "tests/server/ServerTest.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <fstream>
#include <optional>
#include <pthread.h>
#include <thread>

inline double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

/// The processor time that a thread has taken, in seconds.
inline double ThreadSeconds(clockid_t thread) {
    timespec spent{};
    clock_gettime(thread, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9;
}

/// How long the calling thread has waited for a core, runnable but not running, in seconds.
inline double WaitedForACore() {
    std::ifstream stats("/proc/thread-self/schedstat");
    double running = 0;
    double waiting = 0;
    stats >> running >> waiting;
    constexpr double Nanosecond = 1e-9;
    return waiting * Nanosecond;
}

/// The calling thread's time on the wall clock less what it spent waiting for a core: what a loaded machine, which
/// keeps it off its core for a while, does not add.
inline double OwnSeconds() {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    return wall - WaitedForACore();
}

/// The processor clock of the calling thread, which another thread may read.
inline clockid_t ThisThreadsClock() {
    clockid_t clock{};
    pthread_getcpuclockid(pthread_self(), &clock);
    return clock;
}

/// Pings on a battle link of its own thread, as a seated player's game does, and times each answer: on the wall
/// clock, and on the clock of the server's thread, which is the one that makes the pinger. The server's time that a
/// ping waits is what the server did before it answered; a loaded machine, which keeps the thread off its core for a
/// while, adds to the first alone. The pinger too may wait for a core once its answer has come, while the server works
/// on: the server's time counted for a ping leaves out what the pinger waited for a core from its last look that found
/// no answer. What it waited at its earlier looks came before the answer, while the server worked on the ping, and
/// counts.
class Pinger {
public:
    explicit Pinger(BareClient& link) : link(link), serverClock(ThisThreadsClock()) {}
    /// A test that failed while it pinged stops it here.
    ~Pinger() {
        if (thread.joinable()) {
            Stop();
        }
    }
    Pinger(const Pinger&) = delete;
    Pinger& operator=(const Pinger&) = delete;

    void Start() {
        times.clear();
        serverTimes.clear();
        count = 0;
        hasFailed = false;
        stop = false;
        thread = std::thread([this] { Run(); });
    }
    /// The pings answered.
    size_t Count() const { return count; }
    bool HasFailed() const { return hasFailed; }
    /// Milliseconds of the server's time that each ping waited, the one still waiting for its answer included, with
    /// the server's time since it was sent.
    std::vector<double> Stop() {
        stop = true;
        thread.join();
        return serverTimes;
    }
    /// The same on the wall clock, for the figures.
    const std::vector<double>& WallTimes() const { return times; }

private:
    void Run() {
        constexpr auto Pause = std::chrono::milliseconds(1);
        try {
            while (!stop) {
                const auto sent = std::chrono::steady_clock::now();
                const double serverAtSend = ThreadSeconds(serverClock);
                link.Send(Make<Msg::Ping>("time1: 1"));
                const std::optional<double> waitedAtLastLook = AwaitAnswer(sent);
                const double serverSpent = ThreadSeconds(serverClock) - serverAtSend;
                // Unanswered as the pinger stops: all of the server's time since counts.
                const double pingerWaited = waitedAtLastLook ? WaitedForACore() - *waitedAtLastLook : 0;
                constexpr double Millisecond = 1e-3;
                serverTimes.push_back(std::max(0.0, serverSpent - pingerWaited) / Millisecond);
                times.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
                if (!waitedAtLastLook) {
                    break;
                }
                ++count;
                std::this_thread::sleep_for(Pause);
            }
        } catch (const std::runtime_error&) {
            // Ten seconds without an answer, or a cut link: no median could hide that.
            times.assign(1, std::numeric_limits<double>::infinity());
            serverTimes = times;
            hasFailed = true;
        }
    }

    /// Waits by the clock, for relays may keep the link busy meanwhile. Gives how long the pinger had waited for a
    /// core, in seconds, at its last look that found no answer: the answer came after it. Empty when told to stop
    /// first, as the server is no longer pumped then.
    std::optional<double> AwaitAnswer(std::chrono::steady_clock::time_point sent) {
        constexpr auto GivesUpAfter = std::chrono::seconds(10);
        constexpr auto Pause = std::chrono::milliseconds(5);
        double waitedAtLook = WaitedForACore();
        while (link.Take<Msg::Ping>().empty()) {
            waitedAtLook = WaitedForACore();
            if (stop) {
                return std::nullopt;
            }
            // A closed link ends it here too. Asking whether it is closed would take in what has come, and the wait
            // below would miss it.
            if (std::chrono::steady_clock::now() > sent + GivesUpAfter) {
                throw std::runtime_error("No answer to a ping");
            }
            link.AwaitReadable(Pause);
        }
        return waitedAtLook;
    }

    BareClient& link;
    clockid_t serverClock;
    std::vector<double> times;
    std::vector<double> serverTimes;
    std::atomic<size_t> count = 0;
    std::atomic<bool> stop = false;
    std::atomic<bool> hasFailed = false;
    std::thread thread;
};
