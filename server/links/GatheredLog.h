#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Server {

/// Lines that a client can have the server write as fast as it sends: of each kind, the first few in a minute are
/// written as they come, and the rest only counted, and given together on one line a minute after the first of them,
/// so that a flood costs the log a handful of lines. Lines of one kind differ at most in their numbers, which a client
/// chooses: a player's id, a count, a message's number.
class GatheredLog {
public:
    /// What a minute gathered.
    struct Minute {
        /// ", 9 of them for <line> and the rest for 2 other <kinds>": the kind that came most, by its first line.
        std::string Most(std::string_view kinds) const;

        int Count = 0;
        /// Of them, those that were not written one by one.
        int Unlogged = 0;
        std::string_view MostCommon;
        int OfMostCommon = 0;
        size_t Kinds = 0;
    };
    /// Writes the minute's line.
    using Summary = std::function<void(const Minute&)>;

    GatheredLog(int loggedOneByOne, Summary summary) : loggedOneByOne(loggedOneByOne), summary(std::move(summary)) {}

    /// Counts the line, and says whether to write it on a line of its own.
    bool Logs(std::string_view line);
    /// Of those, the ones that were only counted, since the server started.
    long Unlogged() const { return unlogged; }

    /// Once the minute after the first line that it counts is over, writes its line if some went unlogged, and starts
    /// afresh. Called often, on `Clock::Monotonic`.
    void LogMinute();
    /// Writes the line of the minute so far at once, if some went unlogged, and starts afresh: as the server stops.
    void LogGathered();

private:
    struct Kind {
        /// The first line of its kind.
        std::string Example;
        int Count = 0;
        int Logged = 0;
    };

    int loggedOneByOne = 0;
    Summary summary;
    /// By the line with its numbers left out.
    std::map<std::string, Kind> kinds;
    double minuteEndsAt = 0;
    long unlogged = 0;
};

} // namespace Server
