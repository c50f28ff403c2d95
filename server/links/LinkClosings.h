#pragma once

#include "server/links/GatheredLog.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace Server {

/// Counts the links that the server closes of its own accord, and logs them together, at most once a minute.
class LinkClosings {
public:
    LinkClosings();

    /// Of the links closed for each kind of fault in a minute, so many get a line of their own; the rest are only
    /// counted, so that a client that breaks links as fast as it can does not flood the log.
    static constexpr int FaultsLoggedOneByOne = 5;

    /// A link closed for a fault of its client, such as a broken frame: whether to log it on a line of its own. Faults
    /// of one kind differ at most in their numbers. All of them are counted in the minute's line, which is logged
    /// once some went unlogged.
    bool LogsFault(std::string_view reason) { return faults.Logs(reason); }
    /// Of those, the ones that were only counted, since the server started.
    long FaultsUnlogged() const { return faults.Unlogged(); }

    void CountLate() { ++late; }
    void CountForRoom() { ++forRoom; }
    void CountSilent() { ++silent; }
    void CountCrowded(const std::string& address) { ++crowded[address]; }
    void CountShortOfFiles(const std::string& address) { ++forFiles[address]; }
    /// A headless host past the hosts' limit, or one that did not take the battle offered to it.
    void CountSurplusHost() { ++surplusHosts; }
    void CountIdleHost() { ++idleHosts; }

    /// Logs what was counted, at the first closings and then at most once a minute.
    void Report(size_t stillWaiting);
    /// Logs at once what has been counted since the last report, as the server stops.
    void ReportGathered(size_t stillWaiting);

private:
    void ReportCounts(size_t stillWaiting);
    void ReportWaiting(size_t stillWaiting) const;
    void ReportAtWork() const;
    void ReportForFiles() const;
    void ReportHosts() const;
    bool IsEmpty() const;

    int late = 0;
    int forRoom = 0;
    int silent = 0;
    std::map<std::string, int> crowded;
    std::map<std::string, int> forFiles;
    int surplusHosts = 0;
    int idleHosts = 0;
    double nextReportAt = 0;
    GatheredLog faults;
};

} // namespace Server
