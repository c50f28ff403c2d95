#pragma once

#include "tests/server/BareClient.h"

#include <chrono>
#include <list>
#include <string>
#include <thread>

/// What each link of a flood sends as it connects.
enum class FloodSends {
    Nothing,
    APing,
    /// The queue's question and a ping, and then a ping every half second, as the game's login scene does.
    TheQueueAndPings,
};

/// Of a flood's links from so many addresses in turn, where the one of that index comes from: from 127.0.20.1 on, or,
/// with 0 addresses, from one that has never come before for each link.
std::string FloodAddress(int addresses, int index);

/// Sends what a link of the flood sends as it connects.
void SendAsItConnects(BareClient& link, FloodSends what);

/// How a flood of connects comes.
struct FloodShape {
    FloodSends What = FloodSends::APing;
    /// How many addresses its links come from in turn, as `FloodAddress` gives them.
    int Addresses = 0;
    int PerSecond = 300;
    /// How many links connect at once, one right after another, before the flood waits for its next turn.
    int AtOnce = 1;

    /// From one turn of connects to the next.
    std::chrono::steady_clock::duration Spacing() const;
};

/// What became of a flood's links, as its end of them saw it.
struct FloodCount {
    /// Links that it made, each of which sent what the shape says.
    int Connects = 0;
    /// Of its links, those that the server closed once it had answered the first ping, and before.
    int ClosedAnswered = 0;
    int ClosedUnanswered = 0;
    /// Neither answered nor closed a while after the flood stopped: the server never took them in.
    int Untaken = 0;
    /// Connects that failed, and why the first of them did.
    int Failures = 0;
    std::string FirstFailure;

    int ClosedByTheServer() const { return ClosedAnswered + ClosedUnanswered; }
};

/// Connects to a server that runs on its own, at a steady rate on the wall clock, from a thread of its own. It holds
/// each link until the server closes it: it reads each link's end, and closes its own once the server has.
class ConnectFlood {
public:
    using Clock = std::chrono::steady_clock;

    /// Its first connects come at the start, and the others on the shape's spacing from it.
    ConnectFlood(int port, FloodShape shape, Clock::time_point start = Clock::now());
    ~ConnectFlood() { Stop(); }
    ConnectFlood(const ConnectFlood&) = delete;
    ConnectFlood& operator=(const ConnectFlood&) = delete;

    /// Stops connecting, gives the server a while to take in and answer what came last, and closes the links that it
    /// holds. What it counted may be read once it has stopped.
    void Stop();

    const FloodCount& Count() const { return count; }
    /// Connects made a second, on the wall clock from its start to its stop.
    double Rate() const { return count.Connects / ranFor; }

private:
    /// A link of the flood, whether the server has answered its first ping, and when it last pinged.
    struct Held {
        Held(int port, const std::string& from) : Link(port, [] {}, from) {}

        BareClient Link;
        bool IsAnswered = false;
        Clock::time_point PingedAt = Clock::now();
    };

    void Run(const std::stop_token& stop);
    void Connect();
    /// Notes the answers, lets go of the links that the server has closed, and has those that ask the queue ping on.
    void Tend();
    /// Tends its links every few milliseconds until then.
    void TendUntil(Clock::time_point until);

    int port = 0;
    FloodShape shape;
    Clock::time_point start;
    Clock::time_point nextTend;
    std::list<Held> links;
    FloodCount count;
    double ranFor = 0;
    /// Last, so that all that it uses is there before it starts.
    std::jthread thread;
};
