#pragma once

#include "server/links/FileReserve.h"
#include "server/links/Link.h"
#include "server/links/LinkClosings.h"

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace Server {

/// A link as the rules of crowding see it.
class Occupant {
public:
    virtual const std::string& PeerAddress() const = 0;
    /// Open, not closing, and counted among the links of its address.
    virtual bool Counts() const = 0;
    /// How much its client has shown that it needs it: empty until it has begun its work.
    virtual std::optional<Standing> NeedShown() const = 0;
    /// Whether its client has pinged lately, as a game does twice a second.
    virtual bool IsKeptAlive(double now) const = 0;
    /// Whether its client has sent a whole message: one that has may wait for its answer. Bytes that make no whole
    /// message count for nothing, as they cost a client nothing to send.
    virtual bool HasSent() const = 0;
    /// Whether it is still in the time that a new link has to send its first message (`Newcomers::SecondsToSpeak`).
    virtual bool HasJustCome(double now) const = 0;
    virtual void Abort() = 0;

    /// Came when files were short, and found no link that could make room for it before it logged in.
    bool IsOwedRoom = false;

protected:
    ~Occupant() = default;
};

/// The links by address, and the order in which they are closed when an address holds too many, or when the server's
/// open files run short: the least needed first, from the newcomer's address or from the one that holds the most, and
/// of equals the oldest.
class Crowding {
public:
    explicit Crowding(LinkClosings& closings) : closings(closings) {}

    /// Makes room for a link just taken.
    void Welcome(const std::shared_ptr<Occupant>& newcomer);

    /// Makes the room that was owed to a link which has now logged in, from links that are logged in too.
    void LoggedIn(Occupant& newcomer);

    /// Forgets the links that have closed.
    void Sweep();

    /// Where the links count their closings for faults.
    LinkClosings& Closings() { return closings; }

    FileReserve Files;

private:
    /// What a link has sent, in the order in which the links of a tier are closed: one that has sent no whole message
    /// goes first, then one whose request may be being answered, and last one that has sent nothing in its first
    /// second yet, as a game speaks a frame after its connect.
    enum class Sent { Nothing, Message, NotYet };
    /// How readily a link is closed, lowest first.
    struct Rank {
        /// Nothing done yet, then the standings of its work.
        int Tier = 0;
        Sent Shown = Sent::Nothing;
        /// Then one that its client keeps alive goes after those that it does not.
        bool IsKeptAlive = false;
        auto operator<=>(const Rank&) const = default;
    };
    struct Resident {
        std::weak_ptr<Occupant> Link;
        /// In the order of arrival over all addresses.
        std::uint64_t Number = 0;
    };
    struct Choice {
        std::shared_ptr<Occupant> Link;
        Rank Of;
        std::uint64_t Number = 0;
    };
    using Household = std::list<Resident>;

    int HoldAddressToLimit(const Occupant& newcomer, Household& household, bool mayCloseLoggedIn);
    bool CloseForFiles(const Occupant& newcomer, bool mayCloseLoggedIn);
    static size_t Count(Household& household);
    /// Empty for a link that is never closed to make room, or not yet since the newcomer has not logged in.
    static std::optional<Rank> RankOf(const Occupant& link, double now, bool mayCloseLoggedIn);
    static Sent ShownBy(const Occupant& link, double now);
    static std::optional<Choice> LeastNeeded(const Household& household, const Occupant& spared, double now,
                                             bool mayCloseLoggedIn);

    LinkClosings& closings;
    std::unordered_map<std::string, Household> households;
    std::uint64_t arrivals = 0;
};

} // namespace Server
