/*
 * Turns the counts of closed links into log lines and then starts them afresh. Report can be
 * called at every poll and holds the counts back until the next report is due, while
 * ReportGathered does not wait. Both end in ReportCounts, which picks the lines that have
 * something to tell, clears the counts and sets the next due time. Faults go their own way through
 * the GatheredLog.
 */
#include "server/links/LinkClosings.h"

#include "engine/core/Log.h"
#include "engine/core/time/Clock.h"
#include "server/links/Network.h"
#include "server/links/Newcomers.h"

#include <algorithm>

namespace Server {
namespace {

constexpr double ReportSeconds = 60;

int Total(const std::map<std::string, int>& byAddress) {
    int total = 0;
    for (const auto& [address, count] : byAddress) {
        total += count;
    }
    return total;
}

/// Where most of them came from, and how many other addresses shared the rest.
std::string Where(const std::map<std::string, int>& byAddress) {
    // Of addresses that tie, the first in the map's order is named. Counts of 5, 2 and 1 name the
    // address with 5 and speak of 2 others; an empty map gives an empty string.
    const auto most = std::ranges::max_element(byAddress, {}, [](const auto& entry) { return entry.second; });
    std::string where;
    if (most != byAddress.end()) {
        where = fmt::format(", {} of them from {}", most->second, most->first);
    }
    if (byAddress.size() > 1) {
        where += fmt::format(" and the rest from {} other addresses", byAddress.size() - 1);
    }
    return where;
}

} // namespace

LinkClosings::LinkClosings()
    : faults(FaultsLoggedOneByOne, [](const GatheredLog::Minute& minute) {
          Log::Warning("Closed {} links for faults of their clients, {} of them not logged one by one{}", minute.Count,
                       minute.Unlogged, minute.Most("faults"));
      }) {}

void LinkClosings::Report(size_t stillWaiting) {
    faults.LogMinute();
    // The due time starts at 0, so the first closing need not wait; one that comes 10 s after a
    // report waits 50 s more.
    if (!IsEmpty() && Clock::Monotonic() >= nextReportAt) {
        ReportCounts(stillWaiting);
    }
}

void LinkClosings::ReportGathered(size_t stillWaiting) {
    faults.LogGathered();
    if (!IsEmpty()) {
        ReportCounts(stillWaiting);
    }
}

void LinkClosings::ReportCounts(size_t stillWaiting) {
    if (late + forRoom > 0) {
        ReportWaiting(stillWaiting);
    }
    if (silent > 0 || !crowded.empty()) {
        ReportAtWork();
    }
    if (!forFiles.empty()) {
        ReportForFiles();
    }
    if (surplusHosts + idleHosts > 0) {
        ReportHosts();
    }
    // Cleared only after the lines above have read them, so that no link is told of in two
    // reports.
    late = 0;
    forRoom = 0;
    silent = 0;
    crowded.clear();
    forFiles.clear();
    surplusHosts = 0;
    idleHosts = 0;
    nextReportAt = Clock::Monotonic() + ReportSeconds;
}

void LinkClosings::ReportWaiting(size_t stillWaiting) const {
    Log::Info("Closed {} links that had not logged in or begun their work within {} s, and {} more to make room for "
              "newer ones, with {} still waiting",
              late, Newcomers::SecondsToEngage, forRoom, stillWaiting);
}

bool LinkClosings::IsEmpty() const {
    return late + forRoom + silent + surplusHosts + idleHosts == 0 && crowded.empty() && forFiles.empty();
}

// Silent links are counted without their addresses, so the part from Where speaks of the crowded
// ones alone.
void LinkClosings::ReportAtWork() const {
    Log::Info("Closed {} links that had been silent for longer than their work allows, and {} more to hold an address "
              "to {} links{}",
              silent, Total(crowded), Network::LinksPerAddress, Where(crowded));
}

void LinkClosings::ReportForFiles() const {
    Log::Info("Closed {} links that had done least to keep open files free for newer ones{}", Total(forFiles),
              Where(forFiles));
}

void LinkClosings::ReportHosts() const {
    Log::Info("Closed {} headless hosts past the hosts' limit, and {} that did not take the battle offered to them",
              surplusHosts, idleHosts);
}

} // namespace Server
