#pragma once

#include "server/links/FileReserve.h"
#include "server/links/Link.h"
#include "server/links/LinkClosings.h"

#include <memory>
#include <vector>

namespace Server {

/// The server's sockets, on asio. Services run only inside Poll, on the caller's thread.
class Network {
public:
    /// The links that one address may hold open together, headless hosts of this machine aside: a household's games
    /// with their battle and voice links, and their brief update and payment links, with room to spare. Past it, a new
    /// link closes one of that address's others, the least needed first (`Standing`), but never one seated in a battle,
    /// and one that is logged in only once the newcomer has logged in too. So an address holds more only where its
    /// links are all of players.
    static constexpr size_t LinksPerAddress = 64;
    /// A link that has pinged within this time counts as kept alive by its client, who pings twice a second.
    static constexpr double PingsWithin = 10;

    /// Answers that a link may leave unwritten, for its client does not read them, before it is cut. The game keeps at
    /// most one request of each kind in flight, and asks a few dozen together at its login and its reconnect.
    static constexpr size_t AnswersUnread = 256;
    /// Bytes that a link may leave unwritten beyond the message that its client is reading now, which may be a whole
    /// pack or every table: an answer past them cuts the link, and a push or relay past them is dropped for it.
    static constexpr size_t BytesUnread = size_t{1} << 20;

    /// A link closed for its client's fault, or done with its work, goes on writing what it was sent for this long at
    /// most, and counts among the links of its address meanwhile: a client that reads nothing cannot keep it.
    static constexpr double SecondsToClose = 5;

    /// The clients' work that one Poll handles at most past its wait, or past its start when it does not wait, so that
    /// the battles' clocks run between.
    static constexpr double TurnSeconds = 0.02;

    Network();
    ~Network();

    /// Returns the port. Throws, with a line fit to show, if it cannot be had. The service must outlive every Poll.
    int Listen(const std::string& address, int port, Service& service);

    /// Handles whatever is ready, and whatever becomes ready for that long. Not waiting, it handles only what is ready
    /// and what that leads to. The battles' messages go first; the clients' work takes turns by address, and what is
    /// left once its time is up waits for the next Poll.
    void Poll(double waitSeconds);

    std::vector<LinkTraffic> Traffic() const;
    /// The most that the links have held together, of what their clients have not read yet and of what they have
    /// received but not yet handled, since this was last asked.
    size_t TakeMostBytesHeld();

    /// Where the links that the server closes of its own accord are counted, and reported once a minute.
    LinkClosings& Closings();

    /// Counts the open files in that way from now on (FileReserve).
    void CountOpenFiles(FileCount counting);

    /// Links that have not engaged yet (Link::Engage) are held to this many: past it, one is closed for each new one,
    /// the oldest of those that have sent no whole message in their first second, else of those not at the game's
    /// login scene, else the oldest of the address that holds the most at the login scene (Newcomers). A quarter of
    /// the process's open-file limit unless set.
    void LimitWaiting(size_t count);
    static size_t DefaultWaitingLimit();
    /// How many links have not engaged yet.
    size_t Waiting() const;

    /// Breaks every link of a port at once, as a failing network would.
    void Cut(int port);

    /// Cuts the links of a port, and goes on cutting each new one as it is made, until it is allowed again.
    void Refuse(int port, bool refuses);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Server
