#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace Server {

/// Counts the links that the server closes of its own accord, and logs them together, at most once a minute.
class LinkClosings {
public:
    void CountLate() { ++late; }
    void CountForRoom() { ++forRoom; }
    void CountSilent() { ++silent; }
    void CountCrowded(const std::string& address) { ++crowded[address]; }
    void CountShortOfFiles(const std::string& address) { ++forFiles[address]; }
    /// A headless host past the hosts' limit, or one that did not take the battle offered to it.
    void CountSurplusHost() { ++surplusHosts; }
    void CountIdleHost() { ++idleHosts; }

    void Report(size_t stillWaiting);

private:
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
};

} // namespace Server
