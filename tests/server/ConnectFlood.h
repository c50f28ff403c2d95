#pragma once

#include "tests/server/BareClient.h"

#include <chrono>
#include <list>
#include <string>
#include <thread>

/// What each link of a flood sends as it connects.
enum class FloodSends {
    APing,
    /// The queue's question and a ping, and then a ping every half second, as the game's login scene does.
    TheQueueAndPings,
};

/// How a flood of connects comes.
struct FloodShape {
    FloodSends What = FloodSends::APing;
    /// How many addresses its links come from in turn, from 127.0.20.1 on; 0 for one that has never come before for
    /// each link.
    int Addresses = 0;
    int PerSecond = 300;
    /// How many links connect at once, one right after another, before the flood waits for its next turn.
    int AtOnce = 1;
};

/// Connects to a server that runs on its own, at a steady rate on the wall clock, from a thread of its own. It holds
/// each link until the server closes it: it reads each link's end, and closes its own once the server has.
class ConnectFlood {
public:
    ConnectFlood(int port, FloodShape shape);
    ~ConnectFlood() { Stop(); }
    ConnectFlood(const ConnectFlood&) = delete;
    ConnectFlood& operator=(const ConnectFlood&) = delete;

    /// Stops connecting and closes the links that it holds. What it counted may be read once it has stopped.
    void Stop();

    /// Links that it made, each of which sent what the shape says.
    int Connects() const { return connects; }
    /// Connects made a second, on the wall clock from its start to its stop.
    double Rate() const { return connects / ranFor; }
    /// Of its links, those that the server closed.
    int ClosedByTheServer() const { return closed; }
    /// Connects that failed, and why the first of them did.
    int Failures() const { return failures; }
    const std::string& FirstFailure() const { return firstFailure; }

private:
    /// A link of the flood, and when it last pinged.
    struct Held {
        Held(int port, const std::string& from) : Link(port, [] {}, from) {}

        BareClient Link;
        std::chrono::steady_clock::time_point PingedAt = std::chrono::steady_clock::now();
    };

    void Run(const std::stop_token& stop);
    void Connect();
    /// Lets go of the links that the server has closed, and has those that ask the queue ping on.
    void Tend();
    std::string From(int index) const;

    int port = 0;
    FloodShape shape;
    std::list<Held> links;
    int connects = 0;
    int closed = 0;
    int failures = 0;
    std::string firstFailure;
    double ranFor = 0;
    /// Last, so that all that it uses is there before it starts.
    std::jthread thread;
};
