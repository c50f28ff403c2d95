#pragma once

#include "server/links/Link.h"
#include "server/links/LinkWatches.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

namespace Server {

/// A link as the rules of crowding see it. It tells its crowding of each change in what these answer
/// (`Crowding::Changed`), its closing included.
class Occupant {
public:
    virtual const std::string& PeerAddress() const = 0;
    /// Open, not closing, and counted among the links of its address.
    virtual bool Counts() const = 0;
    /// How much its client has shown that it needs it: empty until it has begun its work.
    virtual std::optional<Standing> NeedShown() const = 0;
    /// When its client last pinged, as a game does twice a second.
    virtual std::optional<double> PingedAt() const = 0;
    /// Whether its client has sent a whole message: one that has may wait for its answer. Bytes that make no whole
    /// message count for nothing, as they cost a client nothing to send.
    virtual bool HasSent() const = 0;
    /// When the time that a new link has to send its first message ends (`Newcomers::SecondsToSpeak`); empty once it
    /// has begun its work.
    virtual std::optional<double> SpeaksBy() const = 0;
    virtual void Abort() = 0;

    /// Came when files were short, and found no link that could make room for it before it logged in.
    bool IsOwedRoom = false;

protected:
    ~Occupant() = default;
};

/// What a link has sent, in the order in which the links of a tier are closed: one that has sent no whole message
/// goes first, then one whose request may be being answered, and last one that has sent nothing in its first second
/// yet, as a game speaks a frame after its connect.
enum class Sent { Nothing, Message, NotYet };

/// How readily a link is closed, lowest first.
struct Rank {
    /// Nothing done yet, then the standings of its work; below them all the links of a flood's address that have not
    /// begun.
    int Tier = 0;
    Sent Shown = Sent::Nothing;
    /// Then one that its client keeps alive goes after those that it does not.
    bool IsKeptAlive = false;
    auto operator<=>(const Rank&) const = default;
};

/// The links by address, kept in the order in which they are closed to make room, as they come, change and go, so that
/// finding the next costs a few steps however many links the server holds.
///
/// Links go by tier, then by what they have sent; then, unless in their first second, from the address that holds the
/// most links first; then those not kept alive first, and of equals the oldest. An address that keeps bringing links
/// which do not begin their work is a flood's: its links that have not begun go below every tier.
class ClosingOrder {
public:
    static constexpr int FloodTier = -1;
    static constexpr int NothingDoneTier = 0;
    static int TierOf(Standing need) { return static_cast<int>(need) + 1; }

    /// An address is a flood's while more of its links than this came lately and have not begun their work, whether
    /// still open or closed, in a count that fades by `FloodMemorySeconds`: about 2.5 a second, held for a second or
    /// two. Each counts from its connect, so that 7.5 a second from each of 40 addresses mark them all within a
    /// second, whichever of their links the room holds, and weighs nothing more once it begins its work. A game that
    /// tries again each second brings at most one a try, and so 2.5 at most. Each of the address's links at
    /// work (logged in, seated, or listening in a running battle's room) raises the bar by as much again, so that a
    /// household whose games fail beside its players is none, and an address that logs in a guest before it floods
    /// still is one.
    static constexpr double FloodBar = 5;
    /// The count falls by a factor e in this time.
    static constexpr double FloodMemorySeconds = 2;

    struct Choice {
        Occupant* Link = nullptr;
        Rank Of;
        /// Those that its address holds.
        size_t Neighbours = 0;
    };

    /// Counts a link just taken among those of its address, and places it.
    void Add(Occupant& link, double now);
    /// Places a link afresh once what it has shown or done has changed, and forgets it once it no longer counts.
    void Changed(const Occupant& link, double now);

    /// The least needed link of all but `spared`, as links are closed for open files; empty if there is none that may
    /// be closed. A logged-in main link may be only if so allowed, and a seated battle link never.
    std::optional<Choice> Least(double now, const Occupant& spared, bool mayCloseLoggedIn);
    /// The same of one address.
    std::optional<Choice> LeastOf(double now, const std::string& address, const Occupant& spared,
                                  bool mayCloseLoggedIn);
    /// The same of the links that a flood's new link may close: those of the addresses that are floods', and those of
    /// any address that have done no more than send a message, or nothing past their first second, which no game's
    /// try holds.
    std::optional<Choice> LeastForAFlood(double now, const Occupant& spared);

    size_t CountOf(const std::string& address) const;
    /// Of the address that holds the most.
    size_t MostLinks() const { return linkCounts.empty() ? 0 : *linkCounts.rbegin(); }
    bool IsFlood(double now, const std::string& address);

    /// Forgets the addresses that hold no link, once what they brought has faded.
    void Sweep(double now);

    /// The addresses remembered: those that hold links, and those that brought links lately which did not begin.
    size_t Addresses() const { return addresses.size(); }

private:
    struct Address;
    struct Group;

    /// A count that fades with time.
    struct FadingCount {
        double Level = 0;
        double Since = 0;
        double At(double now) const;
        void Add(double now);
        /// Takes back what was added at that time.
        void Remove(double addedAt, double now);
        /// When it falls to `level` from above.
        double FallsTo(double level) const;
    };

    /// The links of one address that rank alike but for whether they are kept alive and their age.
    struct Class {
        /// Its own tier, below which an address that is a flood's puts its links that have not begun.
        int Tier = NothingDoneTier;
        Sent Shown = Sent::Nothing;
        auto operator<=>(const Class&) const = default;
    };

    struct Entry;
    struct Member {
        bool IsKeptAlive = false;
        std::uint64_t Number = 0;
        Entry* Of = nullptr;
        /// Of one class, the first is the next to go.
        bool operator<(const Member& other) const {
            return std::tie(IsKeptAlive, Number) < std::tie(other.IsKeptAlive, other.Number);
        }
    };

    /// Where a group's first stands among the links of every address.
    struct Key {
        int Tier = NothingDoneTier;
        Sent Shown = Sent::Nothing;
        /// The address's links, fewer last; 0 for links in their first second, which go by age alone.
        std::ptrdiff_t Crowding = 0;
        bool IsKeptAlive = false;
        std::uint64_t Number = 0;
        auto operator<=>(const Key&) const = default;
    };

    struct Group {
        Address* At = nullptr;
        Class Of;
        std::set<Member> Members;
        std::optional<Key> ListedAs;
    };

    struct Address {
        size_t Links = 0;
        /// Its links that are logged in, seated or listen in a running battle's room.
        size_t AtWork = 0;
        std::map<Class, Group> Groups;
        /// Its links that came lately and have not begun their work, whether open or closed.
        FadingCount Brought;
        bool IsFlood = false;
        LinkWatch<Address>::Place LookPlace;
    };

    struct Entry {
        Occupant* Of = nullptr;
        /// In the order of arrival over all addresses.
        std::uint64_t Number = 0;
        double ArrivedAt = 0;
        Address* At = nullptr;
        /// Empty for a link that is never closed to make room.
        std::optional<Class> In;
        bool IsKeptAlive = false;
        bool IsAtWork = false;
        bool HasBegun = false;
        LinkWatch<Entry>::Place LookPlace;
    };

    /// A link that may be closed, and where it stands.
    struct Listed {
        Key At;
        const Entry* Of = nullptr;
    };

    void Refresh(const Occupant& link, Entry& entry, double now);
    void Forget(Entry& entry, double now);
    void Begin(Entry& entry, double now);
    void Place(Entry& entry, std::optional<Class> in, bool isKeptAlive);
    void Join(Entry& entry);
    void Leave(Entry& entry);
    void Relist(Group& group);
    void Unlist(const Group& group);
    static bool IsForFloods(const Group& group);
    void Regroup(Address& address);
    void Recount(Address& address, std::ptrdiff_t change);
    void SetAtWork(Entry& entry, bool isAtWork, double now);
    void Remark(Address& address, double now);
    void CatchUp(double now);
    void LookAgain(const Occupant& link, Entry& entry);
    using Order = std::map<Key, Group*>;
    std::optional<Choice> LeastIn(const Order& listed, double now, const Occupant& spared, bool mayCloseLoggedIn);
    static std::optional<Listed> First(const Order& listed, const Occupant& spared);
    static std::optional<Listed> FirstOf(const Group& group, const Occupant& spared);
    static Choice ChoiceOf(const Listed& listed);

    static Key KeyOf(const Group& group, const Member& member);
    static std::optional<Class> ClassOf(const Occupant& link, double now);
    static bool IsKeptAlive(const Occupant& link, double now);
    static bool HasBegun(int tier);
    static int TierOf(std::optional<Standing> need) { return need ? TierOf(*need) : NothingDoneTier; }

    std::unordered_map<std::string, Address> addresses;
    std::unordered_map<const Occupant*, Entry> entries;
    /// The groups by where their first stands, and the same of those that a flood's new link may close.
    Order order;
    Order forFloods;
    std::multiset<size_t> linkCounts;
    LinkWatch<Entry> linkLooks;
    LinkWatch<Address> floodLooks;
    std::uint64_t arrivals = 0;
};

} // namespace Server
