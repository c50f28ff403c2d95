#include "server/links/LinkClosings.h"

#include "engine/core/Log.h"
#include "engine/core/time/Clock.h"
#include "server/links/Network.h"
#include "server/links/Newcomers.h"

#include <algorithm>

namespace Server {
namespace {

constexpr double ReportSeconds = 60;

} // namespace

void LinkClosings::Report(size_t stillWaiting) {
    const double now = Clock::Monotonic();
    if (late + forRoom + silent + crowded.size() == 0 || now < nextReportAt) {
        return;
    }
    if (late + forRoom > 0) {
        ReportWaiting(stillWaiting);
    }
    if (silent > 0 || !crowded.empty()) {
        ReportAtWork();
    }
    late = 0;
    forRoom = 0;
    silent = 0;
    crowded.clear();
    nextReportAt = now + ReportSeconds;
}

void LinkClosings::ReportWaiting(size_t stillWaiting) const {
    Log::Info("Closed {} links that had not logged in or begun their work within {} s, and {} more to make room for "
              "newer ones, with {} still waiting",
              late, Newcomers::SecondsToEngage, forRoom, stillWaiting);
}

void LinkClosings::ReportAtWork() const {
    int fromCrowds = 0;
    for (const auto& [address, count] : crowded) {
        fromCrowds += count;
    }
    const auto most = std::ranges::max_element(crowded, {}, [](const auto& entry) { return entry.second; });
    std::string where;
    if (most != crowded.end()) {
        where = fmt::format(", {} of them from {}", most->second, most->first);
    }
    if (crowded.size() > 1) {
        where += fmt::format(" and the rest from {} other addresses", crowded.size() - 1);
    }
    Log::Info("Closed {} links that had been silent for longer than their work allows, and {} more to hold an address "
              "to {} links{}",
              silent, fromCrowds, Network::LinksPerAddress, where);
}

} // namespace Server
