#pragma once

#include "config/Tables.h"
#include "protocol/MsgTypes.h"

#include <cstdint>
#include <map>
#include <optional>

namespace Server {

/// How many messages of one kind go on to the other clients for each ship: so many a second, and so many at once, as a
/// network that has stalled hands over several together.
struct RelayPace {
    double PerSecond = 0;
    double AtOnce = 0;

    /// A kind that a client sends about any ship of the battle, such as the end of a torpedo that it saw meet
    /// something, or the holder's burst of any ship's shell. Its allowances are then kept for each sender and each
    /// ship, and a sender's flood is counted against all ships.
    bool AboutAnyShip = false;
};

/// The paces of the battle messages that are relayed, with room above what the game sends. Past them, one client
/// would fill everyone else's link.
class RelayPaces {
public:
    explicit RelayPaces(const Tables& tables);

    /// Null for a kind that is not held to a pace.
    const RelayPace* Find(Msg::MsgType kind) const;

private:
    std::map<Msg::MsgType, RelayPace> paces;
};

/// Holds the messages of one kind about one ship to their pace. Whatever comes faster is dropped.
class RelayAllowance {
public:
    /// Whether a message that arrives now goes on. Seconds on `Clock::Monotonic`.
    bool Admits(double now, const RelayPace& pace);

private:
    std::optional<double> tokens;
    double countedAt = 0;
};

/// Tells a player who has sent one kind of message at more than ten times its pace for the ships that he drives, in
/// each second for more than five, on whichever links. That is no client of ours, and what it costs the server slows
/// everyone's battle.
class RelayFlood {
public:
    static constexpr double Times = 10;
    static constexpr double Seconds = 5;

    /// The messages a second past which a sender floods.
    static int Limit(const RelayPace& pace, int ships);

    /// Counts a message that arrives now; true once its sender floods.
    bool Counts(double now, int limit);

private:
    std::int64_t second = -1;
    int messages = 0;
    bool isOver = false;
    std::optional<std::int64_t> overSince;
};

} // namespace Server
