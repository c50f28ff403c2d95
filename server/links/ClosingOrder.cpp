/*
 * Ranks links by how readily they may be closed, and picks the next to go. Each link has an entry,
 * which sits in a group of its address; each group is listed in `order` under the key of its first
 * member, and in `forFloods` too if a flood's link may close it. `Add` and `Changed` lead to
 * `Refresh`, which moves the entry, while the queries first call `CatchUp` for what time alone has
 * changed. A key also holds the address's link count and flood mark, so a change in either lists
 * all groups of that address anew.
 */
#include "server/links/ClosingOrder.h"

#include "server/links/Network.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Server {

// The link must have no entry yet: overwriting one would count it twice and leave its old place in
// a group.
void ClosingOrder::Add(Occupant& link, double now) {
    // Entries, groups and looks keep pointers into these maps. An `unordered_map` leaves its
    // elements in place when it rehashes, so only an erase ends them.
    Address& address = addresses[link.PeerAddress()];
    Entry& entry = entries[&link];
    entry = Entry{.Of = &link, .Number = ++arrivals, .ArrivedAt = now, .At = &address};
    address.Brought.Add(now);
    Recount(address, 1);
    Remark(address, now);
    Refresh(link, entry, now);
}

void ClosingOrder::Changed(const Occupant& link, double now) {
    const auto found = entries.find(&link);
    if (found != entries.end()) {
        Refresh(link, found->second, now);
    }
}

std::optional<ClosingOrder::Choice> ClosingOrder::Least(double now, const Occupant& spared, bool mayCloseLoggedIn) {
    return LeastIn(order, now, spared, mayCloseLoggedIn);
}

std::optional<ClosingOrder::Choice> ClosingOrder::LeastForAFlood(double now, const Occupant& spared) {
    return LeastIn(forFloods, now, spared, false);
}

std::optional<ClosingOrder::Choice> ClosingOrder::LeastIn(const Order& listed, double now, const Occupant& spared,
                                                          bool mayCloseLoggedIn) {
    // The end of a first second, an aged ping or a faded flood comes without a call of `Changed`,
    // so it is applied before the order is read.
    CatchUp(now);
    const std::optional<Listed> least = First(listed, spared);
    // Logged-in main links rank above every other that may be closed.
    if (!least || (least->At.Tier >= TierOf(Standing::LoggedIn) && !mayCloseLoggedIn)) {
        return std::nullopt;
    }
    return ChoiceOf(*least);
}

std::optional<ClosingOrder::Choice> ClosingOrder::LeastOf(double now, const std::string& address,
                                                          const Occupant& spared, bool mayCloseLoggedIn) {
    CatchUp(now);
    const auto found = addresses.find(address);
    if (found == addresses.end()) {
        return std::nullopt;
    }
    // An address holds a group for each class of its links, a handful.
    std::optional<Listed> least;
    for (const auto& [of, group] : found->second.Groups) {
        if (of.Tier >= TierOf(Standing::LoggedIn) && !mayCloseLoggedIn) {
            continue;
        }
        const std::optional<Listed> first = FirstOf(group, spared);
        // The groups' own order is not enough: at a flood's address, links that have done nothing
        // and links logging in share `FloodTier`, and what they have sent then decides between
        // them.
        if (first && (!least || first->At < least->At)) {
            least = first;
        }
    }
    return least ? std::optional(ChoiceOf(*least)) : std::nullopt;
}

size_t ClosingOrder::CountOf(const std::string& address) const {
    const auto found = addresses.find(address);
    return found == addresses.end() ? 0 : found->second.Links;
}

bool ClosingOrder::IsFlood(double now, const std::string& address) {
    CatchUp(now);
    const auto found = addresses.find(address);
    return found != addresses.end() && found->second.IsFlood;
}

void ClosingOrder::Sweep(double now) {
    CatchUp(now);
    // Below a link's weight, what it brought could no longer make it a flood's.
    constexpr double Faded = 1;
    for (auto address = addresses.begin(); address != addresses.end();) {
        // With no links left, no entry points to the address. A count of 5 takes 2 * ln 5, about
        // 3.2 seconds, to fade below 1.
        const bool isForgotten = address->second.Links == 0 && address->second.Brought.At(now) < Faded;
        if (isForgotten) {
            floodLooks.Forget(address->second.LookPlace);
        }
        address = isForgotten ? addresses.erase(address) : std::next(address);
    }
}

void ClosingOrder::Refresh(const Occupant& link, Entry& entry, double now) {
    const auto need = link.NeedShown();
    // A headless host has begun its work as it leaves the count.
    if (!entry.HasBegun && HasBegun(TierOf(need))) {
        Begin(entry, now);
    }
    if (!link.Counts()) {
        Forget(entry, now);
        return;
    }
    // An empty `need` compares below every standing, so a link that has not begun is not at work.
    SetAtWork(entry, need >= Standing::Listening, now);
    Place(entry, ClassOf(link, now), IsKeptAlive(link, now));
    // Comes after `Place`, as it reads the class and the ping state set there.
    LookAgain(link, entry);
}

// Undoes all that `Add` and `Refresh` did, except for `Brought`: a link closed before it began
// still weighs on its address until it fades. The entry is erased last, because the steps before
// it use it.
void ClosingOrder::Forget(Entry& entry, double now) {
    Place(entry, std::nullopt, false);
    linkLooks.Forget(entry.LookPlace);
    SetAtWork(entry, false, now);
    Address& address = *entry.At;
    Recount(address, -1);
    Remark(address, now);
    entries.erase(entry.Of);
}

/// What it brought weighs for its address no more.
void ClosingOrder::Begin(Entry& entry, double now) {
    entry.HasBegun = true;
    // `HasBegun` is never reset, so this is taken back once at most.
    entry.At->Brought.Remove(entry.ArrivedAt, now);
    Remark(*entry.At, now);
}

void ClosingOrder::Place(Entry& entry, std::optional<Class> in, bool isKeptAlive) {
    if (entry.In == in && entry.IsKeptAlive == isKeptAlive) {
        return;
    }
    // `Leave` finds the member by the old class and ping state, so it must run before they are
    // overwritten.
    if (entry.In) {
        Leave(entry);
    }
    entry.In = in;
    entry.IsKeptAlive = isKeptAlive;
    if (entry.In) {
        Join(entry);
    }
}

void ClosingOrder::Join(Entry& entry) {
    Group& group = entry.At->Groups.try_emplace(*entry.In, Group{.At = entry.At, .Of = *entry.In}).first->second;
    group.Members.insert({.IsKeptAlive = entry.IsKeptAlive, .Number = entry.Number, .Of = &entry});
    Relist(group);
}

void ClosingOrder::Leave(Entry& entry) {
    const auto found = entry.At->Groups.find(*entry.In);
    Group& group = found->second;
    // Members compare by ping state and number alone, so the entry pointer is not needed to find
    // one.
    group.Members.erase({.IsKeptAlive = entry.IsKeptAlive, .Number = entry.Number});
    if (group.Members.empty()) {
        // The orders point to the group, so it leaves them before it is destroyed.
        Unlist(group);
        entry.At->Groups.erase(found);
    } else {
        Relist(group);
    }
}

void ClosingOrder::Relist(Group& group) {
    // Removed by the key it was listed under, as the one worked out now may differ. The group must
    // have a member.
    Unlist(group);
    group.ListedAs = KeyOf(group, *group.Members.begin());
    order.emplace(*group.ListedAs, &group);
    if (IsForFloods(group)) {
        forFloods.emplace(*group.ListedAs, &group);
    }
}

void ClosingOrder::Unlist(const Group& group) {
    if (group.ListedAs) {
        order.erase(*group.ListedAs);
        forFloods.erase(*group.ListedAs);
    }
}

void ClosingOrder::Regroup(Address& address) {
    for (auto& [of, group] : address.Groups) {
        Relist(group);
    }
}

void ClosingOrder::Recount(Address& address, std::ptrdiff_t change) {
    if (address.Links > 0) {
        // Erases through an iterator to remove one count only; by value, it would drop those of
        // all addresses with as many links.
        linkCounts.erase(linkCounts.find(address.Links));
    }
    address.Links += change;
    if (address.Links > 0) {
        linkCounts.insert(address.Links);
    }
    Regroup(address);
}

void ClosingOrder::SetAtWork(Entry& entry, bool isAtWork, double now) {
    if (entry.IsAtWork == isAtWork) {
        return;
    }
    entry.IsAtWork = isAtWork;
    entry.At->AtWork = isAtWork ? entry.At->AtWork + 1 : entry.At->AtWork - 1;
    Remark(*entry.At, now);
}

void ClosingOrder::Remark(Address& address, double now) {
    // With nobody at work the bar is 5, so six links at the same moment make a flood; with one at
    // work it is 10.
    const double bar = FloodBar * static_cast<double>(1 + address.AtWork);
    const bool isFlood = address.Brought.At(now) > bar;
    if (isFlood) {
        // Time alone can end a flood but not start one, so only a flood needs a look.
        floodLooks.LookAt(address, address.Brought.FallsTo(bar), address.LookPlace);
    }
    if (isFlood != address.IsFlood) {
        address.IsFlood = isFlood;
        Regroup(address);
    }
}

void ClosingOrder::CatchUp(double now) {
    for (Entry* entry : linkLooks.Due(now)) {
        // Taken off first, since `Refresh` sets the next look itself.
        linkLooks.Forget(entry->LookPlace);
        Refresh(*entry->Of, *entry, now);
    }
    for (Address* address : floodLooks.Due(now)) {
        floodLooks.Forget(address->LookPlace);
        Remark(*address, now);
    }
}

/// When its rank would change with time alone: as its first second ends, or its last ping ages.
void ClosingOrder::LookAgain(const Occupant& link, Entry& entry) {
    if (!entry.In) {
        return;
    }
    constexpr double Never = std::numeric_limits<double>::infinity();
    // `ClassOf` and `IsKeptAlive` have just found these times present, so both can be read without
    // a check.
    const double firstSecondEnds = entry.In->Shown == Sent::NotYet ? *link.SpeaksBy() : Never;
    const double pingAges = entry.IsKeptAlive ? *link.PingedAt() + Network::PingsWithin : Never;
    linkLooks.LookAt(entry, std::min(firstSecondEnds, pingAges), entry.LookPlace);
}

std::optional<ClosingOrder::Listed> ClosingOrder::First(const Order& listed, const Occupant& spared) {
    // Only one is spared: past it, the next of its group or the first of the next group.
    for (auto group = listed.begin(); group != listed.end(); ++group) {
        const std::optional<Listed> first = FirstOf(*group->second, spared);
        const auto next = std::next(group);
        // Say a group holds numbers 1 and 5, the next group starts at 3, and all else is equal.
        // With 1 spared, 5 is not below 3, so the loop moves on and returns 3.
        if (first && (next == listed.end() || first->At < next->first)) {
            return first;
        }
    }
    return std::nullopt;
}

std::optional<ClosingOrder::Listed> ClosingOrder::FirstOf(const Group& group, const Occupant& spared) {
    // Groups are erased once empty, so there is a first member.
    auto member = group.Members.begin();
    if (member->Of->Of == &spared) {
        ++member;
    }
    if (member == group.Members.end()) {
        return std::nullopt;
    }
    return Listed{.At = KeyOf(group, *member), .Of = member->Of};
}

ClosingOrder::Choice ClosingOrder::ChoiceOf(const Listed& listed) {
    // The tier is the listed one, so it can be `FloodTier`. The neighbours come from the address,
    // as the key's crowding may be 0.
    return {.Link = listed.Of->Of,
            .Of = {.Tier = listed.At.Tier, .Shown = listed.At.Shown, .IsKeptAlive = listed.At.IsKeptAlive},
            .Neighbours = listed.Of->At->Links};
}

ClosingOrder::Key ClosingOrder::KeyOf(const Group& group, const Member& member) {
    const bool isFlooded = group.At->IsFlood && !HasBegun(group.Of.Tier);
    const bool isByAgeAlone = group.Of.Shown == Sent::NotYet;
    // Crowding is negative so that the fullest address sorts first: -40 comes before -3. The 0
    // meets only other zeros, because `Shown` is compared before it.
    return {.Tier = isFlooded ? FloodTier : group.Of.Tier,
            .Shown = group.Of.Shown,
            .Crowding = isByAgeAlone ? 0 : -static_cast<std::ptrdiff_t>(group.At->Links),
            .IsKeptAlive = member.IsKeptAlive,
            .Number = member.Number};
}

std::optional<ClosingOrder::Class> ClosingOrder::ClassOf(const Occupant& link, double now) {
    const auto need = link.NeedShown();
    if (need == Standing::Seated) {
        return std::nullopt;
    }
    const auto speaksBy = link.SpeaksBy();
    const bool hasJustCome = speaksBy && now < *speaksBy;
    // A whole message outweighs the first second: a link that has sent one is no longer `NotYet`,
    // even if its time to speak still runs.
    const Sent shown = link.HasSent() ? Sent::Message : (hasJustCome ? Sent::NotYet : Sent::Nothing);
    return Class{.Tier = TierOf(need), .Shown = shown};
}

bool ClosingOrder::IsKeptAlive(const Occupant& link, double now) {
    const auto pingedAt = link.PingedAt();
    return pingedAt && now - *pingedAt <= Network::PingsWithin;
}

/// A game's link begins its work, or asks the queue, with its first message, which it sends a frame after its connect.
bool ClosingOrder::IsForFloods(const Group& group) {
    const bool hasDoneNoMore = group.Of.Tier == NothingDoneTier && group.Of.Shown != Sent::NotYet;
    // All groups of a flood's address are listed, even those at work; `LeastIn` keeps the
    // logged-in ones from being chosen.
    return group.At->IsFlood || hasDoneNoMore;
}

/// A link of the login scene has not begun its work either.
bool ClosingOrder::HasBegun(int tier) {
    // Expects a group's own tier, as `FloodTier` would pass for begun.
    return tier != NothingDoneTier && tier != TierOf(Standing::LoggingIn);
}

double ClosingOrder::FadingCount::At(double now) const {
    return Level * std::exp((Since - now) / FloodMemorySeconds);
}

void ClosingOrder::FadingCount::Add(double now) {
    // `At` still needs the old `Since`, so the level is brought up to date first.
    Level = At(now) + 1;
    Since = now;
}

void ClosingOrder::FadingCount::Remove(double addedAt, double now) {
    // Takes off what is left of the 1 that was added: for a link that came 2 seconds ago, about
    // 0.37. The floor at 0 absorbs rounding.
    Level = std::max(0.0, At(now) - std::exp((addedAt - now) / FloodMemorySeconds));
    Since = now;
}

double ClosingOrder::FadingCount::FallsTo(double level) const {
    // `At` solved for time: a level of 10 falls to 5 after 2 * ln 2, about 1.4 seconds. Both
    // levels must be above 0.
    return Since + FloodMemorySeconds * std::log(Level / level);
}

} // namespace Server
