#pragma once

#include "tests/server/ServerTest.h"

#include <algorithm>
#include <atomic>
#include <thread>

inline double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

/// Pings on a battle link of its own thread, as a seated player's game does, and times each answer.
class Pinger {
public:
    explicit Pinger(BareClient& link) : link(link) {}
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
        count = 0;
        hasFailed = false;
        stop = false;
        thread = std::thread([this] { Run(); });
    }
    size_t Count() const { return count; }
    bool HasFailed() const { return hasFailed; }
    std::vector<double> Stop() {
        stop = true;
        thread.join();
        return times;
    }

private:
    void Run() {
        constexpr auto Pause = std::chrono::milliseconds(1);
        try {
            while (!stop) {
                const auto sent = std::chrono::steady_clock::now();
                link.Send(Make<Msg::Ping>("time1: 1"));
                if (!AwaitAnswer(sent)) {
                    break;
                }
                times.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
                ++count;
                std::this_thread::sleep_for(Pause);
            }
        } catch (const std::runtime_error&) {
            // Ten seconds without an answer, or a cut link: no median could hide that.
            times.assign(1, std::numeric_limits<double>::infinity());
            hasFailed = true;
        }
    }

    /// Waits by the clock, for relays may keep the link busy meanwhile. False when told to stop first, as the server
    /// is no longer pumped then.
    bool AwaitAnswer(std::chrono::steady_clock::time_point sent) {
        constexpr auto GivesUpAfter = std::chrono::seconds(10);
        constexpr auto Pause = std::chrono::milliseconds(5);
        while (link.Take<Msg::Ping>().empty()) {
            if (stop) {
                return false;
            }
            // A closed link ends it here too. Asking whether it is closed would take in what has come, and the wait
            // below would miss it.
            if (std::chrono::steady_clock::now() > sent + GivesUpAfter) {
                throw std::runtime_error("No answer to a ping");
            }
            link.AwaitReadable(Pause);
        }
        return true;
    }

    BareClient& link;
    std::vector<double> times;
    std::atomic<size_t> count = 0;
    std::atomic<bool> stop = false;
    std::atomic<bool> hasFailed = false;
    std::thread thread;
};
