#include "server/links/Newcomers.h"

#include "engine/core/time/Clock.h"

#include <algorithm>

namespace Server {

Newcomers::Place Newcomers::Add(const std::shared_ptr<Newcomer>& link) {
    // Those past the limit go first, so that a login always finds room.
    while (!entries.empty() && entries.size() >= Limit) {
        Close(entries.begin());
        closings.CountForRoom();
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
            closings.CountLate();
        }
        entry = next;
    }
}

} // namespace Server
