#include "server/links/Newcomers.h"

#include "engine/core/Log.h"
#include "engine/core/time/Clock.h"

#include <algorithm>

namespace Server {
namespace {

/// How long a new link may take to do its port's first real work. A client does it as soon as it connects; only a
/// player who waits in the login queue takes longer, and is given his wait besides.
constexpr double SecondsToEngage = 15;
/// The closings of links that never engaged are reported together, at most once in this many seconds.
constexpr double ReportSeconds = 60;

} // namespace

Newcomers::Place Newcomers::Add(const std::shared_ptr<Newcomer>& link) {
    // Those past the limit go first, so that a login always finds room.
    while (!entries.empty() && entries.size() >= Limit) {
        Close(entries.begin());
        ++closedForRoom;
    }
    const double now = Clock::Monotonic();
    return entries.insert(entries.end(), {.Link = link, .ArrivedAt = now, .Deadline = now + SecondsToEngage});
}

void Newcomers::Extend(Place place, double seconds) {
    place->Deadline = std::max(place->Deadline, Clock::Monotonic() + seconds + SecondsToEngage);
}

void Newcomers::Close(Place place) {
    // Closing the link takes it off the list.
    if (const auto link = place->Link.lock()) {
        link->Abort();
    } else {
        entries.erase(place);
    }
}

void Newcomers::CloseLate() {
    const double now = Clock::Monotonic();
    // In the order of their arrival, and only those given a longer wait can be due later than that says.
    for (auto entry = entries.begin(); entry != entries.end() && entry->ArrivedAt + SecondsToEngage <= now;) {
        const auto next = std::next(entry);
        if (entry->Deadline <= now) {
            Close(entry);
            ++closedLate;
        }
        entry = next;
    }
}

void Newcomers::Report() {
    const double now = Clock::Monotonic();
    if (closedLate + closedForRoom == 0 || now < nextReportAt) {
        return;
    }
    Log::Info("Closed {} links that had not logged in or begun their work within {} s, and {} more to make room for "
              "newer ones, with {} still waiting",
              closedLate, SecondsToEngage, closedForRoom, entries.size());
    closedLate = 0;
    closedForRoom = 0;
    nextReportAt = now + ReportSeconds;
}

} // namespace Server
