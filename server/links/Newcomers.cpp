#include "server/links/Newcomers.h"

#include "engine/core/time/Clock.h"

#include <algorithm>

namespace Server {

Newcomers::Place Newcomers::Add(const std::shared_ptr<Newcomer>& link) {
    // Those past the limit go first, so that a login always finds room.
    while (Count() > 0 && Count() >= Limit) {
        CloseForRoom();
    }
    const double now = Clock::Monotonic();
    Group& silent = GroupOf(Shown::Nothing);
    const auto at = silent.emplace_hint(silent.end(), ++arrivals,
                                        Entry{.Link = link, .ArrivedAt = now, .Deadline = now + SecondsToEngage});
    return {.Of = Shown::Nothing, .At = at};
}

void Newcomers::Show(Place& place, Shown shown) {
    if (shown <= place.Of) {
        return;
    }
    auto entry = GroupOf(place.Of).extract(place.At);
    place.At = GroupOf(shown).insert(std::move(entry)).position;
    place.Of = shown;
}

void Newcomers::Extend(const Place& place, double seconds) {
    Entry& entry = place.At->second;
    entry.Deadline = std::max(entry.Deadline, Clock::Monotonic() + seconds + SecondsToEngage);
}

size_t Newcomers::Count() const {
    size_t count = 0;
    for (const Group& group : groups) {
        count += group.size();
    }
    return count;
}

void Newcomers::CloseForRoom() {
    Group& group = NextToClose();
    if (!group.empty()) {
        Close(group, group.begin());
        closings.CountForRoom();
    }
}

Newcomers::Group& Newcomers::NextToClose() {
    Group& silent = GroupOf(Shown::Nothing);
    Group& spoken = GroupOf(Shown::Message);
    if (silent.empty()) {
        return spoken.empty() ? GroupOf(Shown::LoginScene) : spoken;
    }
    const Group::iterator oldestSilent = silent.begin();
    if (oldestSilent->second.ArrivedAt + SecondsToSpeak <= Clock::Monotonic()) {
        return silent;
    }
    // Every silent one has only just come: the oldest of them and of those that have spoken.
    const bool isSilentOlder = spoken.empty() || oldestSilent->first < spoken.begin()->first;
    return isSilentOlder ? silent : spoken;
}

void Newcomers::Close(Group& group, Group::iterator entry) {
    // Closing the link takes it off the list.
    if (const auto link = entry->second.Link.lock()) {
        link->Abort();
    } else {
        group.erase(entry);
    }
}

void Newcomers::CloseLate() {
    const double now = Clock::Monotonic();
    for (Group& group : groups) {
        // In the order of their arrival, and only those given a longer wait can be due later than that says.
        for (auto entry = group.begin(); entry != group.end() && entry->second.ArrivedAt + SecondsToEngage <= now;) {
            const auto next = std::next(entry);
            if (entry->second.Deadline <= now) {
                Close(group, entry);
                closings.CountLate();
            }
            entry = next;
        }
    }
}

} // namespace Server
