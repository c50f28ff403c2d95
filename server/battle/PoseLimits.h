#pragma once

#include <cstdint>
#include <optional>

namespace Server {

/// Holds the poses of one ship to the pace of a client, which sends one every tenth of a second: its player for his
/// own ship, the AI's holder for each bot and each lost player's ship. Whatever comes faster is dropped, so that one
/// client cannot fill everyone else's link.
class PoseAllowance {
public:
    /// Twice a client's pace, and a second of it at once, as a network that has stalled hands over several together.
    static constexpr double PerSecond = 20;
    static constexpr double AtOnce = 20;

    /// Whether a pose that arrives now goes on to the other clients. Seconds on `Clock::Monotonic`.
    bool Admits(double now);

private:
    double tokens = AtOnce;
    std::optional<double> countedAt;
};

/// Tells a link that has sent poses at more than ten times the allowance of the ships that it drives, in each second
/// for more than five. That is no client of ours, and what it costs the server slows everyone's battle.
class PoseFlood {
public:
    static constexpr double Times = 10;
    static constexpr double Seconds = 5;

    /// Counts a pose that arrives now from a link that drives that many ships; true once the link floods.
    bool Counts(double now, int ships);

    /// The poses a second past which a link that drives that many ships floods.
    static int Limit(int ships);

private:
    std::int64_t second = -1;
    int poses = 0;
    bool isOver = false;
    std::optional<std::int64_t> overSince;
};

} // namespace Server
