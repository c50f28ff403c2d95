#pragma once

#include "server/links/GatheredLog.h"

#include <cstdint>
#include <set>
#include <tuple>

namespace Server {

/// The reports of players, which the operators read in the log: each on a line of its own once, however often its
/// player sends it again.
class PlayerReports {
public:
    PlayerReports();

    void Take(std::int64_t reporter, std::int64_t reported, std::int64_t battle);

    /// The repeats, counted on one line a minute after the first of them.
    void LogMinute() { repeats.LogMinute(); }

private:
    std::set<std::tuple<std::int64_t, std::int64_t, std::int64_t>> taken;
    GatheredLog repeats;
};

} // namespace Server
