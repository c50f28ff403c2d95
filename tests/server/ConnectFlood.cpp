#include "tests/server/ConnectFlood.h"

#include "tests/server/LiveGame.h"

#include <fmt/format.h>

namespace {

/// However long a test forgets to stop it.
constexpr auto LongestRun = std::chrono::seconds(120);
/// A flood that the kernel or its own thread held back falls behind by no more than this, so that the lack shows in its
/// count rather than in a rush of connects after it.
constexpr auto MostBehind = std::chrono::milliseconds(50);
/// Where the server runs in the same process, the ends that the flood still holds of links that the server has closed
/// count among the server's open files; in a burst of connects, each of them would close one more link. So it lets go
/// of them soon.
constexpr auto TendEvery = std::chrono::microseconds(200);
/// Long enough for the server to take in and answer what came last, on a loaded machine too.
constexpr auto SettleFor = std::chrono::milliseconds(500);
/// The fresh addresses, one a link, come from 127.1.0.1 on, 250 a block.
constexpr int FreshPerBlock = 250;

} // namespace

std::string FloodAddress(int addresses, int index) {
    if (addresses == 0) {
        return fmt::format("127.1.{}.{}", index / FreshPerBlock, index % FreshPerBlock + 1);
    }
    return fmt::format("127.0.20.{}", index % addresses + 1);
}

void SendAsItConnects(BareClient& link, FloodSends what) {
    if (what == FloodSends::TheQueueAndPings) {
        link.Send(Msg::QueuingR());
    }
    if (what != FloodSends::Nothing) {
        link.Send(Msg::Ping());
    }
}

std::chrono::steady_clock::duration FloodShape::Spacing() const {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 * AtOnce / PerSecond));
}

ConnectFlood::ConnectFlood(int port, FloodShape shape, Clock::time_point start)
    : port(port), shape(shape), start(start), thread([this](const std::stop_token& stop) { Run(stop); }) {}

void ConnectFlood::Stop() {
    if (thread.joinable()) {
        thread.request_stop();
        thread.join();
    }
    links.clear();
}

void ConnectFlood::Run(const std::stop_token& stop) {
    std::this_thread::sleep_until(start);
    const auto spacing = shape.Spacing();
    auto due = start;
    while (!stop.stop_requested() && Clock::now() < start + LongestRun) {
        for (int link = 0; link < shape.AtOnce; ++link) {
            Connect();
        }
        due = std::max(due + spacing, Clock::now() - MostBehind);
        TendUntil(due);
    }
    ranFor = std::chrono::duration<double>(Clock::now() - start).count();
    TendUntil(Clock::now() + SettleFor);
    count.Untaken = static_cast<int>(std::ranges::count_if(links, [](const Held& held) { return !held.IsAnswered; }));
}

void ConnectFlood::Connect() {
    const int index = count.Connects + count.Failures;
    try {
        SendAsItConnects(links.emplace_back(port, FloodAddress(shape.Addresses, index)).Link, shape.What);
        ++count.Connects;
    } catch (const std::runtime_error& fault) {
        if (count.Failures++ == 0) {
            count.FirstFailure = fault.what();
        }
    }
}

void ConnectFlood::TendUntil(Clock::time_point until) {
    for (auto now = Clock::now(); now < until; now = Clock::now()) {
        if (now >= nextTend) {
            Tend();
            nextTend = now + TendEvery;
        }
        std::this_thread::sleep_until(std::min(until, nextTend));
    }
}

void ConnectFlood::Tend() {
    std::erase_if(links, [this](Held& held) {
        // Once answered, a link's later answers are of no interest.
        held.IsAnswered = held.IsAnswered || !held.Link.Take<Msg::Ping>().empty();
        if (!held.Link.HasEnded()) {
            return false;
        }
        ++(held.IsAnswered ? count.ClosedAnswered : count.ClosedUnanswered);
        return true;
    });
    if (shape.What != FloodSends::TheQueueAndPings) {
        return;
    }
    const auto now = Clock::now();
    for (Held& held : links) {
        if (now - held.PingedAt >= LiveGame::PingEvery) {
            held.Link.Send(Msg::Ping());
            held.PingedAt = now;
        }
    }
}
