#pragma once

#include "tests/server/BareClient.h"

#include <atomic>
#include <chrono>
#include <list>
#include <string>
#include <thread>
#include <vector>

/// A game that comes as the game does to a server that runs on its own, on the wall clock. Its main link asks the queue
/// a frame after its connect, then the version, pings for the half second in which its player ticks the agreement,
/// logs in, and asks for the player's record and a practice; then its battle link, from the same address, sends
/// `Ready` a frame after its connect and waits for `Begin`. Once in, it closes both.
class LiveGame {
public:
    /// As the game pings on each of its links.
    static constexpr auto PingEvery = std::chrono::milliseconds(500);

    /// How each try went: whether the game got in, and where each try that failed ended.
    struct Arrival {
        bool IsIn = false;
        std::vector<std::string> Failures;
    };

    LiveGame(int mainPort, std::string from, std::string account);

    /// Tries until it is in, a second after each try that failed, at most so many times, and no more once `givenUp` is
    /// set.
    Arrival GetIn(int tries, const std::atomic<bool>& givenUp) const;

    /// One try: empty once the game is in, else the step at which it ended, why, and how far into the try.
    std::string Try() const;

private:
    int mainPort = 0;
    std::string from;
    std::string account;
};

/// Logged-in players, whose games ping twice a second, spread over the half second, from a thread of their own.
class PingingPlayers {
public:
    PingingPlayers() = default;
    ~PingingPlayers() { Stop(); }
    PingingPlayers(const PingingPlayers&) = delete;
    PingingPlayers& operator=(const PingingPlayers&) = delete;

    /// Logs a player in on a link of his own, from that address. Only before they start to ping.
    void LogIn(int mainPort, const std::string& from, const std::string& account);
    void StartPinging();
    void Stop();

    int Count() const { return static_cast<int>(players.size()); }
    /// Those whose links the server has closed. Only once they have stopped.
    int Closed();

private:
    void Ping(const std::stop_token& stop);

    std::list<BareClient> players;
    std::jthread pinging;
};
