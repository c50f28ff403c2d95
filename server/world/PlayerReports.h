#pragma once

#include "server/links/GatheredLog.h"

#include <cstdint>
#include <map>
#include <set>

namespace Server {

/// The reports of players, which the operators read in the log: each on a line of its own once, however often its
/// player sends it again. A reporter may report only the players of the battle that he played last, so what is kept to
/// know a repeat is, for each reporter, whom he reported in the last battle that he reported from.
class PlayerReports {
public:
    PlayerReports();

    void Take(std::int64_t reporter, std::int64_t reported, std::int64_t battle);

    /// The reports kept to know their repeats.
    size_t Held() const;

    /// The repeats, counted on one line a minute after the first of them.
    void LogMinute() { repeats.LogMinute(); }
    void LogGathered() { repeats.LogGathered(); }

private:
    struct Battle {
        std::int64_t Room = 0;
        std::set<std::int64_t> Reported;
    };

    /// By reporter.
    std::map<std::int64_t, Battle> taken;
    GatheredLog repeats;
};

} // namespace Server
