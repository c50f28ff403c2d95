// The server's end of a link: the network's link over a socket, which reads and frames what its client sends, hands
// it to the port's service in its turns, writes what it is sent, watches it for silence, and answers what the waiting
// list and the rules of crowding ask of it.

#pragma once

#include "engine/core/time/Clock.h"
#include "protocol/Framing.h"
#include "server/links/Crowding.h"
#include "server/links/HandlerRoom.h"
#include "server/links/Link.h"
#include "server/links/LinkWatches.h"
#include "server/links/Network.h"
#include "server/links/Newcomers.h"
#include "server/links/Turns.h"

#include <array>
#include <asio/ip/tcp.hpp>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Server {

constexpr size_t ReadBufferSize = 16384;
/// Room for what a link's client sends at once, as a rule: a ping, a battle's message, a request of the menus. Each
/// link has its own, as the kernel tells of many links at once.
constexpr size_t ArrivalSize = 4096;

class SocketLink;
/// The links that the network owns, from their acceptance until their service has heard of their closing.
using LinkShelf = std::list<std::shared_ptr<SocketLink>>;
using SilenceWatch = LinkWatch<SocketLink>;

/// What every link shares.
struct LinkHub {
    /// What a read brings in, taken into the link's frames before anything else runs, so that one buffer serves every
    /// link.
    std::array<char, ReadBufferSize> Reading{};
    Turns& Turns;
    Newcomers& Waiting;
    Crowding& Crowds;
    HeldBytes& Held;
    SilenceWatch& Silence;
    LinkShelf& Shelf;
    /// Hears of each link that the kernel tells of, so that a busy server gathers what comes.
    std::function<void(const void*)> Heard;
};

class SocketLink : public Link,
                   public Newcomer,
                   public Occupant,
                   public Turns::Taker,
                   public std::enable_shared_from_this<SocketLink> {
public:
    SocketLink(asio::ip::tcp::socket accepted, Service& service, LinkHub& hub);
    ~SocketLink() override;
    SocketLink(const SocketLink&) = delete;
    SocketLink& operator=(const SocketLink&) = delete;

    const std::string& PeerAddress() const override { return peerAddress; }
    const std::string& OwnAddress() const override { return ownAddress; }
    LinkTraffic Traffic() const;
    bool IsOpen() const { return socket.is_open(); }
    /// Open, and not on its way to closing.
    bool IsLive() const { return IsOpen() && !closing; }

    /// Takes the link in: the network owns it from now on, and reads what it sends.
    void Welcome();

    void Engage(const Work& given) override;

    void ShowNeed(Standing need) override;

    void HeardPing() override;

    /// A link that is closing still holds its socket and what it had to write, and counts until it is gone.
    bool Counts() const override { return IsOpen() && (!work || !work->IsHost); }

    std::optional<Standing> NeedShown() const override { return work ? std::optional(work->Need) : shownNeed; }

    std::optional<double> PingedAt() const override { return pingedAt; }

    bool HasSent() const override { return messagesRead > 0; }

    /// Until when the waiting list counts it as a link that may not have had the time to speak: not once it has begun
    /// its work.
    std::optional<double> SpeaksBy() const override;

    /// Silence is counted from the last byte received, or read by the client, so that an answer being read slowly,
    /// as a large pack is by a phone in a bad spot, counts as talk. Closes the link if it has been silent too long, or
    /// has had its time to write its last answers, and else says when to look at it again. True if it closed for
    /// silence.
    bool LookForSilence(double now);

    void AllowWait(double seconds) override;

    void SendBody(std::string_view body) override;

    void PushBody(std::string_view body) override;

    /// What was sent goes on being written for a while, which a client that reads nothing cannot stretch.
    void Close() override;

    void Abort() override;

    void TakeStep() override;

private:
    /// What the link does in its next turn.
    enum class Step { TakeArrival, Read, Deliver };

    /// Forgets the socket before closing it: a copy held elsewhere, as by a child process that has not yet started its
    /// program, would otherwise keep it watched.
    void CloseSocket();

    /// Whether the link is a player's seated in a battle, whose messages of the battle go before the clients' turns.
    bool IsSeated() const { return work && work->Need == Standing::Seated && !work->IsHost; }

    bool GoesFirst(std::string_view body) const { return IsSeated() && service.GoesFirst(body); }

    /// Takes the step in the link's turn: before the clients' if it goes first, and else in its client's.
    void InTurn(bool isFirst, Step step);

    /// Has asio read what comes, or the link's end, which the kernel tells however little came before it, and takes
    /// it in in the link's turn. asio reads at once what is there already, and else reads as the kernel tells of
    /// more, on the watch that the socket has had since it came: a wait for readiness alone would have the kernel
    /// watch the socket afresh for each message.
    void AwaitBytes();

    void TakeArrival(bool isFirst);

    /// Reads what the kernel holds after an arrival that filled its room, as much as the shared buffer takes: a read
    /// that fills it may leave more, which is read in the link's next turn, and one that does not is followed by a
    /// wait, which a link that has ended passes at once.
    void ReadSome(bool isFirst);

    void ForgetInbox();

    void LeaveNewcomers();

    void Receive(std::string_view bytes, bool isFirst);

    /// Only a whole message shows that a client speaks: a stray byte or a header costs nothing to send.
    void CountRead(size_t messages);

    /// Hands the service one message a turn, and reads on only once all have been handled: a client that sends many
    /// at once waits between them while the others' are handled, and then waits to be read. `isFirst` says in which
    /// turn it runs: a message handled in the other waits for that.
    void DeliverNext(bool isFirst);

    void AwaitTurn();

    /// Reads again in the link's turn if the last read may have left more, and else once the kernel tells of more.
    void ReadOn();

    void Deliver(std::string_view body);

    void Dismiss(std::string_view reason);

    /// The kernels on both sides hold megabytes of what is written, and the client's takes more only as it reads, so
    /// a large answer that the client's kernel takes on from one look to the next tells that the client reads it. A
    /// few bytes may wait for their acknowledgement for a while, and pushes and relays do not count: a client that has
    /// gone silent may still be sent them.
    void NoteReading(double now);

    /// An answer that may still be read slowly for a while, whose reading is looked at at every look for silence.
    static constexpr std::uint64_t LargeAnswer = 64 << 10;

    /// What the client had taken at the last look leaves a large answer or more behind the last answer's end.
    bool MayLeaveALargeAnswerUnread() const { return lastAnswerEnd >= tookAtLook + LargeAnswer; }

    /// Abandons what waits to be written, which a client that has stopped reading would never take.
    void Cut(std::string_view reason);

    void Queue(const std::string& frame, bool isAnswer);

    /// The bytes that wait behind the first message not yet written whole: that one may be as large as a frame.
    size_t UnwrittenBeyondOldest() const { return unwritten.empty() ? 0 : bytesQueued - unwritten.front().End; }

    /// A message that nothing waits before is the one that its client reads next, however large.
    bool HasRoomFor(const std::string& frame) const;

    /// Hands the kernel what it takes now, which is all of an answer unless the client reads slowly, and waits for
    /// the kernel to tell of room only for the rest: an answer then costs one call to the kernel.
    void Write();

    void AwaitRoom();

    void Wrote(size_t size);

    /// A message that waits to be written, by where it ends among the bytes that the link has been given.
    struct Unwritten {
        std::uint64_t End = 0;
        bool IsAnswer = false;
    };

    asio::ip::tcp::socket socket;
    Service& service;
    LinkHub& hub;
    Newcomers& newcomers;
    Crowding& crowds;
    HeldBytes& held;
    SilenceWatch& silence;
    /// Set while the link is watched for silence.
    SilenceWatch::Place silencePlace;
    std::array<char, ReadBufferSize>& reading;
    /// What asio read as the kernel told of it, which the link takes in in its turn.
    std::array<char, ArrivalSize> arrival{};
    HandlerRoom readRoom;
    size_t arrived = 0;
    std::error_code arrivalError;
    Step next = Step::TakeArrival;
    bool nextGoesFirst = false;
    LinkShelf::iterator owned;
    /// The share of the server's time of its client, which the other links of its address share.
    std::shared_ptr<Turns::Part> part;
    /// Set until the link engages or closes.
    std::optional<Newcomers::Place> place;
    /// Set once it engages.
    std::optional<Work> work;
    double quietSince = 0;
    std::optional<double> pingedAt;
    std::optional<Standing> shownNeed;
    std::string peerAddress;
    std::string ownAddress;
    LinkTraffic traffic;
    /// Whole messages framed from what it sent.
    std::uint64_t messagesRead = 0;
    FrameReader reader{service.LargestBody()};
    /// Received and not yet handled; nothing more is read meanwhile.
    std::deque<std::string> inbox;
    bool isBroken = false;
    /// The last read filled the buffer, so the kernel may hold more.
    bool mayHoldMore = false;
    /// The kernel's queue was full, and the link waits for it to tell of room.
    bool awaitsRoom = false;
    /// Being written, from `writtenOfChunk` on; what is sent meanwhile waits in `backlog`.
    std::string writing;
    size_t writtenOfChunk = 0;
    /// Where the last answer ends, and how much of the answers the client had not taken when last looked at.
    std::uint64_t lastAnswerEnd = 0;
    std::uint64_t unreadAtLook = 0;
    std::uint64_t tookAtLook = 0;
    double lastLookedAt = 0;
    std::string backlog;
    std::deque<Unwritten> unwritten;
    size_t answersUnwritten = 0;
    std::uint64_t bytesQueued = 0;
    std::uint64_t bytesWritten = 0;
    bool closing = false;
    /// When a closing link is ended whatever is left to write.
    double closeBy = 0;
};

} // namespace Server
