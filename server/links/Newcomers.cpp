/*
 * Keeps the links that have not engaged in three maps ordered by arrival number, one for each
 * stage of Shown, and closes them for room or for lateness. Add hands out a Place, which the
 * holder passes back to Show, Extend and Remove. Links at the login scene are also counted by
 * address in two further indexes, which have to change together with their map. Closing a link
 * leads back to Remove through its Abort.
 */
#include "server/links/Newcomers.h"

#include "engine/core/time/Clock.h"

#include <algorithm>

namespace Server {

Newcomers::Place Newcomers::Add(const std::shared_ptr<Newcomer>& link, const std::string& address) {
    // Those past the limit go first, so that a login always finds room.
    while (Count() > 0 && Count() >= Limit) {
        // Each pass has to shorten the list, so this relies on Abort taking the link off before it
        // returns. With a limit of 3 and 3 waiting, one goes and the newcomer makes 3 again.
        CloseForRoom();
    }
    const double now = Clock::Monotonic();
    Group& silent = GroupOf(Shown::Nothing);
    const auto at = silent.emplace_hint(
        silent.end(), ++arrivals,
        Entry{.Link = link, .Address = address, .ArrivedAt = now, .Deadline = now + SecondsToEngage});
    return {.Of = Shown::Nothing, .At = at};
}

void Newcomers::Remove(const Place& place) {
    // Uncounted before the erase, as the count reads the address and arrival number through the
    // iterator.
    if (place.Of == Shown::LoginScene) {
        UncountAtTheLoginScene(place.At);
    }
    GroupOf(place.Of).erase(place.At);
}

void Newcomers::Show(Place& place, Shown shown) {
    if (shown <= place.Of) {
        return;
    }
    // Moving the node keeps its arrival number, so the link keeps its age among those it joins.
    auto entry = GroupOf(place.Of).extract(place.At);
    place.At = GroupOf(shown).insert(std::move(entry)).position;
    place.Of = shown;
    if (shown == Shown::LoginScene) {
        CountAtTheLoginScene(place.At);
    }
}

void Newcomers::Extend(const Place& place, double seconds) {
    Entry& entry = place.At->second;
    // Never shortens a wait: 40 s more puts the deadline at least 55 s from now.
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
    if (const std::optional<Place> next = NextToClose()) {
        Close(*next);
        closings.CountForRoom();
    }
}

std::optional<Newcomers::Place> Newcomers::NextToClose() {
    // Of those that have spoken, or, when none has, of the login scene's.
    Group& spoken = GroupOf(Shown::Message);
    const std::optional<Place> nextOfTheOthers =
        spoken.empty() ? NextOfTheLoginScene() : Place{.Of = Shown::Message, .At = spoken.begin()};
    Group& silent = GroupOf(Shown::Nothing);
    if (silent.empty()) {
        return nextOfTheOthers;
    }
    const Place oldestSilent{.Of = Shown::Nothing, .At = silent.begin()};
    // A silent link that came 0.4 s ago as number 12 is spared while number 9 has spoken; once its
    // second is over, it goes first.
    const bool hasHadItsSecond = oldestSilent.At->second.ArrivedAt + SecondsToSpeak <= Clock::Monotonic();
    // Every silent one has only just come, as a game's fresh link has: it goes by age with the others.
    if (hasHadItsSecond || !nextOfTheOthers || oldestSilent.At->first < nextOfTheOthers->At->first) {
        return oldestSilent;
    }
    return nextOfTheOthers;
}

std::optional<Newcomers::Place> Newcomers::NextOfTheLoginScene() {
    if (loginSceneAddresses.empty()) {
        return std::nullopt;
    }
    // The set begins with the address that holds the most, so one with 3 links gives up its oldest
    // before one with 2.
    const std::uint64_t oldest = loginSceneAddresses.begin()->Oldest;
    return Place{.Of = Shown::LoginScene, .At = GroupOf(Shown::LoginScene).find(oldest)};
}

void Newcomers::Close(const Place& place) {
    // Closing the link takes it off the list.
    if (const auto link = place.At->second.Link.lock()) {
        link->Abort();
    } else {
        Remove(place);
    }
}

void Newcomers::CountAtTheLoginScene(Group::iterator entry) {
    std::set<std::uint64_t>& there = loginScenesOf[entry->second.Address];
    if (!there.empty()) {
        // The set is ordered by these loads, so the old one is taken out while it can still be
        // worked out from the arrivals, and put back once they have changed.
        loginSceneAddresses.erase(LoadOf(there));
    }
    there.insert(entry->first);
    loginSceneAddresses.insert(LoadOf(there));
}

void Newcomers::UncountAtTheLoginScene(Group::iterator entry) {
    const auto there = loginScenesOf.find(entry->second.Address);
    loginSceneAddresses.erase(LoadOf(there->second));
    there->second.erase(entry->first);
    if (there->second.empty()) {
        loginScenesOf.erase(there);
    } else {
        loginSceneAddresses.insert(LoadOf(there->second));
    }
}

void Newcomers::CloseLate() {
    const double now = Clock::Monotonic();
    for (const Shown shown : {Shown::Nothing, Shown::Message, Shown::LoginScene}) {
        Group& group = GroupOf(shown);
        // In the order of their arrival, and only those given a longer wait can be due later than that says.
        for (auto entry = group.begin(); entry != group.end() && entry->second.ArrivedAt + SecondsToEngage <= now;) {
            // Taken before Close, which erases the entry and would leave its iterator useless.
            const auto next = std::next(entry);
            if (entry->second.Deadline <= now) {
                Close({.Of = shown, .At = entry});
                closings.CountLate();
            }
            entry = next;
        }
    }
}

} // namespace Server
