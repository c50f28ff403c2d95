#pragma once

#include "protocol/Common.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Server {

/// What a peer sent makes no sense. Throwing it costs that peer its link and nothing else.
class BadInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How much a client has shown that it needs its link, least first. When an address holds too many links, or the
/// server's open files run short, links are closed least needed first (Network).
enum class Standing {
    /// An update or pay link, a voice link in no room or in none of a running battle of this server.
    Brief,
    /// A main link of the login scene from its first `QueuingR` on, which pings through its wait in the queue, asks the
    /// version once the wait is over, and pings on while its player reads and ticks the agreement: not at work yet,
    /// and closed as any newcomer is when late, but before it, to make room, go the links that only hold their room.
    LoggingIn,
    /// A voice link in the room of a running battle of this server, whose listener rightly says nothing. It falls to
    /// `Brief` as the battle ends.
    Listening,
    /// A main link that has logged in: closed only once a newcomer has logged in, and the game reconnects.
    LoggedIn,
    /// A battle link seated in a battle, which is never closed to make room.
    Seated,
};

/// What a link does once it has begun its work: how long it may then stay silent, and how it counts among the links of
/// its address, which are held to `Network::LinksPerAddress`.
struct Work {
    static constexpr double Unlimited = std::numeric_limits<double>::infinity();

    /// Its answer given, it waits this long for its client to close it.
    static Work Done() { return {.SilentFor = 5}; }

    /// It is closed once it has sent nothing for this long, counted from when its work was last set.
    double SilentFor = Unlimited;
    Standing Need = Standing::Brief;
    /// Left out of the count of its address and of the links closed when files run short: a headless host of this
    /// machine, which comes from the same address as the players of this machine, and which the battle server holds to
    /// a limit of the hosts' own.
    bool IsHost = false;
};

/// One client's connection. It stays valid until its service has heard of its closing.
class Link {
public:
    virtual ~Link() = default;

    /// An answer to what the peer asked. A link that leaves too many answers unread is cut (Network).
    virtual void SendBody(std::string_view body) = 0;
    /// What the server tells the peer unasked: a push, a relay, a voice packet. A link that leaves too much unread
    /// loses it, and stays.
    virtual void PushBody(std::string_view body) = 0;

    /// Hands over nothing more, and ends the link once what was sent has left, or after `Network::SecondsToClose` at
    /// the latest. The service hears of it later.
    virtual void Close() = 0;

    virtual const std::string& PeerAddress() const = 0;

    /// Says that the peer has done what this port is for: logged in, asked for its files, entered a battle or waits
    /// for one to host, joined a voice room, or sent its payment notice, and what the link does from now on. Until then
    /// the link is closed 15 seconds after it was made, and may be closed sooner to make room for a newer one
    /// (Network).
    virtual void Engage(const Work& work) = 0;
    void Engage() { Engage(Work{}); }

    /// Says how much the peer has shown that it needs the link before its work has begun: it stays a newcomer, late
    /// after its 15 seconds, and ranks so among the links closed to make room.
    virtual void ShowNeed(Standing need) = 0;

    /// Says that the peer keeps the link alive, as a game does by its pings.
    virtual void HeardPing() = 0;

    /// Gives a link that is not yet engaged this many more seconds, and the usual 15 after them: a login that waits in
    /// the queue must not lose its place, and then its link, for that wait.
    virtual void AllowWait(double seconds) = 0;

    /// The address under which this client reached us, and so can reach our other ports.
    virtual const std::string& OwnAddress() const = 0;

    template <class Message>
    void Send(const Message& message) {
        SendBody(Common::PackMsg(message));
    }
    template <class Message>
    void Push(const Message& message) {
        PushBody(Common::PackMsg(message));
    }
};

/// What stands behind a port.
class Service {
public:
    virtual ~Service() = default;

    virtual void OnBody(Link& link, std::string_view body) = 0;
    virtual void OnClosed(Link& /*link*/) {}

    /// The longest frame body that its port takes, a margin above the longest that its client sends. A header that
    /// announces more closes the link before any of its body is held, so a link that has not even logged in cannot
    /// make the server hold more than this for the frame it sends.
    virtual size_t LargestBody() const = 0;

    /// Whether a message of a link seated in a battle (`Standing::Seated`, and no host) goes before every client's
    /// turn, as a battle's messages do, which the battle server holds to its room's pace itself.
    virtual bool GoesFirst(std::string_view /*body*/) const { return false; }
};

/// The bytes that have passed over a link, by which a test can tell that nothing is still on its way.
struct LinkTraffic {
    int OwnPort = 0;
    std::string PeerAddress;
    int PeerPort = 0;
    std::uint64_t BytesRead = 0;
    std::uint64_t BytesSent = 0; ///< Those that still wait to be written included.
    /// Read whole, and not yet handled: a link that sends many at once waits for its turns between them.
    std::size_t MessagesWaiting = 0;
    /// On its way to closing: what it has still to write goes on, but nothing more that it sends is handled.
    bool IsClosing = false;
};

} // namespace Server
