#include "tests/server/ConnectFlood.h"

#include "tests/server/LiveGame.h"

#include <fmt/format.h>

namespace {

using Clock = std::chrono::steady_clock;

/// However long a test forgets to stop it.
constexpr auto LongestRun = std::chrono::seconds(120);
/// A flood that the kernel or its own thread held back falls behind by no more than this, so that the lack shows in its
/// count rather than in a rush of connects after it.
constexpr auto MostBehind = std::chrono::milliseconds(50);
constexpr auto TendEvery = std::chrono::milliseconds(5);
/// The fresh addresses, one a link, come from 127.1.0.1 on, 250 a block.
constexpr int FreshPerBlock = 250;

} // namespace

ConnectFlood::ConnectFlood(int port, FloodShape shape)
    : port(port), shape(shape), thread([this](const std::stop_token& stop) { Run(stop); }) {}

void ConnectFlood::Stop() {
    if (thread.joinable()) {
        thread.request_stop();
        thread.join();
    }
    links.clear();
}

void ConnectFlood::Run(const std::stop_token& stop) {
    const auto start = Clock::now();
    const auto spacing = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 * shape.AtOnce / shape.PerSecond));
    auto due = start;
    auto tendAt = start;
    while (!stop.stop_requested() && Clock::now() < start + LongestRun) {
        for (int link = 0; link < shape.AtOnce; ++link) {
            Connect();
        }
        due = std::max(due + spacing, Clock::now() - MostBehind);
        for (auto now = Clock::now(); now < due; now = Clock::now()) {
            if (now >= tendAt) {
                Tend();
                tendAt = now + TendEvery;
            }
            std::this_thread::sleep_until(std::min(due, tendAt));
        }
    }
    ranFor = std::chrono::duration<double>(Clock::now() - start).count();
}

void ConnectFlood::Connect() {
    const int index = connects + failures;
    try {
        Held& held = links.emplace_back(port, From(index));
        if (shape.What == FloodSends::TheQueueAndPings) {
            held.Link.Send(Msg::QueuingR());
        }
        held.Link.Send(Msg::Ping());
        ++connects;
    } catch (const std::runtime_error& fault) {
        if (failures++ == 0) {
            firstFailure = fault.what();
        }
    }
}

void ConnectFlood::Tend() {
    closed += static_cast<int>(std::erase_if(links, [](Held& held) { return held.Link.HasEnded(); }));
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

std::string ConnectFlood::From(int index) const {
    if (shape.Addresses == 0) {
        return fmt::format("127.1.{}.{}", index / FreshPerBlock, index % FreshPerBlock + 1);
    }
    return fmt::format("127.0.20.{}", index % shape.Addresses + 1);
}
