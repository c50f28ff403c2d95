#include "server/links/Network.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/time/Clock.h"
#include "protocol/Framing.h"
#include "server/links/Crowding.h"
#include "server/links/HandlerRoom.h"
#include "server/links/LinkWatches.h"
#include "server/links/Newcomers.h"
#include "server/links/Sockets.h"
#include "server/links/Turns.h"

#include <array>
#include <asio/bind_allocator.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <linux/sockios.h>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace Server {
namespace {

constexpr size_t ReadBufferSize = 16384;
/// Room for what a link's client sends at once, as a rule: a ping, a battle's message, a request of the menus. Each
/// link has its own, as the kernel tells of many links at once.
constexpr size_t ArrivalSize = 4096;
constexpr std::chrono::milliseconds AcceptRetryDelay{100};

using asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;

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
    SocketLink(tcp::socket accepted, Service& service, LinkHub& hub)
        : socket(std::move(accepted)),
          service(service),
          hub(hub),
          newcomers(hub.Waiting),
          crowds(hub.Crowds),
          held(hub.Held),
          silence(hub.Silence),
          reading(hub.Reading) {
        // A peer that is gone already fails these, and then the first read.
        std::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        // Read and written at once where the kernel can, and waited for only where it would block.
        socket.non_blocking(true, ignored);
        const Endpoint peer = PeerOf(socket.native_handle());
        const Endpoint own = OwnEndOf(socket.native_handle());
        peerAddress = peer.Address;
        ownAddress = own.Address;
        traffic = {.OwnPort = own.Port, .PeerAddress = peerAddress, .PeerPort = peer.Port};
        part = hub.Turns.PartOf(peerAddress);
    }

    ~SocketLink() override {
        silence.Forget(silencePlace);
        CloseSocket();
    }
    SocketLink(const SocketLink&) = delete;
    SocketLink& operator=(const SocketLink&) = delete;

    const std::string& PeerAddress() const override { return peerAddress; }
    const std::string& OwnAddress() const override { return ownAddress; }
    LinkTraffic Traffic() const {
        LinkTraffic now = traffic;
        now.MessagesWaiting = inbox.size();
        now.IsClosing = closing;
        return now;
    }
    bool IsOpen() const { return socket.is_open(); }
    /// Open, and not on its way to closing.
    bool IsLive() const { return IsOpen() && !closing; }

    /// Takes the link in: the network owns it from now on, and reads what it sends.
    void Welcome() {
        owned = hub.Shelf.insert(hub.Shelf.end(), shared_from_this());
        crowds.Welcome(shared_from_this());
        // A flood's new link may find no room.
        if (!IsOpen()) {
            return;
        }
        place = newcomers.Add(shared_from_this(), peerAddress);
        crowds.Changed(*this);
        AwaitBytes();
    }

    void Engage(const Work& given) override {
        LeaveNewcomers();
        const bool hasLoggedIn = given.Need == Standing::LoggedIn && (!work || work->Need != Standing::LoggedIn);
        work = given;
        quietSince = Clock::Monotonic();
        crowds.Changed(*this);
        if (hasLoggedIn && IsLive()) {
            crowds.LoggedIn(*this);
        }
        if (IsLive()) {
            // An answer sent before the link engaged may be read slowly already, and its reading is what keeps the
            // link from silence: its first look must come well before the silence runs out.
            const double next =
                MayLeaveALargeAnswerUnread() ? quietSince + SilenceCheckEvery : quietSince + work->SilentFor;
            silence.LookAt(*this, next, silencePlace);
        }
    }

    void ShowNeed(Standing need) override {
        shownNeed = need;
        if (place && need == Standing::LoggingIn) {
            newcomers.Show(*place, Newcomers::Shown::LoginScene);
        }
        crowds.Changed(*this);
    }

    void HeardPing() override {
        pingedAt = Clock::Monotonic();
        crowds.Changed(*this);
    }

    /// A link that is closing still holds its socket and what it had to write, and counts until it is gone.
    bool Counts() const override { return IsOpen() && (!work || !work->IsHost); }

    std::optional<Standing> NeedShown() const override { return work ? std::optional(work->Need) : shownNeed; }

    std::optional<double> PingedAt() const override { return pingedAt; }

    bool HasSent() const override { return messagesRead > 0; }

    /// Until when the waiting list counts it as a link that may not have had the time to speak: not once it has begun
    /// its work.
    std::optional<double> SpeaksBy() const override {
        return place ? std::optional(place->At->second.ArrivedAt + Newcomers::SecondsToSpeak) : std::nullopt;
    }

    /// Silence is counted from the last byte received, or read by the client, so that an answer being read slowly,
    /// as a large pack is by a phone in a bad spot, counts as talk. Closes the link if it has been silent too long, or
    /// has had its time to write its last answers, and else says when to look at it again. True if it closed for
    /// silence.
    bool LookForSilence(double now) {
        silence.Forget(silencePlace);
        if (IsOpen() && closing) {
            if (now >= closeBy) {
                Abort();
            } else {
                silence.LookAt(*this, closeBy, silencePlace);
            }
            return false;
        }
        if (!IsLive() || !work) {
            return false;
        }
        NoteReading(now);
        if (now - quietSince > work->SilentFor) {
            Abort();
            return true;
        }
        const double next = MayLeaveALargeAnswerUnread() ? now + SilenceCheckEvery : quietSince + work->SilentFor;
        silence.LookAt(*this, next, silencePlace);
        return false;
    }

    void AllowWait(double seconds) override {
        if (place) {
            Newcomers::Extend(*place, seconds);
        }
    }

    void SendBody(std::string_view body) override {
        if (closing) {
            return;
        }
        const std::string frame = Framing::Wrap(body);
        if (answersUnwritten >= Network::AnswersUnread) {
            Cut(fmt::format("it left {} answers unread", answersUnwritten));
        } else if (!HasRoomFor(frame)) {
            Cut(fmt::format("it left {} bytes of answers unread", UnwrittenBeyondOldest()));
        } else {
            Queue(frame, true);
        }
    }

    void PushBody(std::string_view body) override {
        if (closing) {
            return;
        }
        const std::string frame = Framing::Wrap(body);
        // A client that reads slowly, as a phone in a bad spot does, misses what it would read too late to matter.
        if (HasRoomFor(frame)) {
            Queue(frame, false);
        }
    }

    /// What was sent goes on being written for a while, which a client that reads nothing cannot stretch.
    void Close() override {
        if (closing) {
            return;
        }
        closing = true;
        if (writing.empty() && backlog.empty()) {
            Abort();
            return;
        }
        closeBy = Clock::Monotonic() + Network::SecondsToClose;
        silence.LookAt(*this, closeBy, silencePlace);
    }

    void Abort() override {
        closing = true;
        LeaveNewcomers();
        silence.Forget(silencePlace);
        if (!IsOpen()) {
            return;
        }
        CloseSocket();
        crowds.Changed(*this);
        held.Remove(backlog.size() + writing.size() - writtenOfChunk);
        backlog = {};
        writing = {};
        writtenOfChunk = 0;
        unwritten = {};
        answersUnwritten = 0;
        ForgetInbox();
        // Later, so that a service may close links while it walks over them.
        hub.Turns.PostFirst([self = shared_from_this()] {
            Contain(nullptr, "closing a link", [&] { self->service.OnClosed(*self); });
            self->hub.Shelf.erase(self->owned);
        });
    }

    void TakeStep() override {
        switch (next) {
        case Step::TakeArrival:
            // Whether it goes first is asked as it runs, as a link may have been seated meanwhile.
            TakeArrival(IsSeated());
            break;
        case Step::Read:
            ReadSome(nextGoesFirst);
            break;
        case Step::Deliver:
            DeliverNext(nextGoesFirst);
            break;
        }
    }

private:
    /// What the link does in its next turn.
    enum class Step { TakeArrival, Read, Deliver };

    /// Forgets the socket before closing it: a copy held elsewhere, as by a child process that has not yet started its
    /// program, would otherwise keep it watched.
    void CloseSocket() {
        std::error_code ignored;
        if (socket.is_open()) {
            const int released = socket.release(ignored);
            if (released >= 0) {
                close(released);
            } else {
                socket.close(ignored);
            }
        }
    }

    /// Whether the link is a player's seated in a battle, whose messages of the battle go before the clients' turns.
    bool IsSeated() const { return work && work->Need == Standing::Seated && !work->IsHost; }

    bool GoesFirst(std::string_view body) const { return IsSeated() && service.GoesFirst(body); }

    /// Takes the step in the link's turn: before the clients' if it goes first, and else in its client's.
    void InTurn(bool isFirst, Step step) {
        next = step;
        nextGoesFirst = isFirst;
        if (isFirst) {
            hub.Turns.PostFirst(shared_from_this());
        } else {
            hub.Turns.Post(*part, shared_from_this());
        }
    }

    /// Has asio read what comes, or the link's end, which the kernel tells however little came before it, and takes
    /// it in in the link's turn. asio reads at once what is there already, and else reads as the kernel tells of
    /// more, on the watch that the socket has had since it came: a wait for readiness alone would have the kernel
    /// watch the socket afresh for each message.
    void AwaitBytes() {
        const auto arrive = [self = shared_from_this()](std::error_code error, size_t size) {
            if (error == asio::error::operation_aborted || !self->IsOpen()) {
                return;
            }
            self->hub.Heard(self.get());
            self->arrived = size;
            self->arrivalError = error;
            self->InTurn(self->IsSeated(), Step::TakeArrival);
        };
        socket.async_read_some(asio::buffer(arrival), asio::bind_allocator(InRoom<char>(readRoom), arrive));
    }

    void TakeArrival(bool isFirst) {
        if (!IsOpen()) {
            return;
        }
        if (arrivalError) {
            // Closed by its client, or failed.
            Abort();
            return;
        }
        mayHoldMore = arrived == arrival.size();
        Receive({arrival.data(), arrived}, isFirst);
    }

    /// Reads what the kernel holds after an arrival that filled its room, as much as the shared buffer takes: a read
    /// that fills it may leave more, which is read in the link's next turn, and one that does not is followed by a
    /// wait, which a link that has ended passes at once.
    void ReadSome(bool isFirst) {
        if (!IsOpen()) {
            return;
        }
        std::error_code error;
        const size_t size = socket.read_some(asio::buffer(reading), error);
        if (error == asio::error::would_block || error == asio::error::try_again) {
            AwaitBytes();
        } else if (error == asio::error::interrupted) {
            InTurn(isFirst, Step::Read);
        } else if (error) {
            // Closed by its client, or failed.
            Abort();
        } else {
            mayHoldMore = size == reading.size();
            Receive({reading.data(), size}, isFirst);
        }
    }

    void ForgetInbox() {
        for (const std::string& body : inbox) {
            held.Remove(body.size());
        }
        inbox.clear();
    }

    void LeaveNewcomers() {
        if (place) {
            newcomers.Remove(*std::exchange(place, std::nullopt));
        }
    }

    void Receive(std::string_view bytes, bool isFirst) {
        traffic.BytesRead += bytes.size();
        quietSince = Clock::Monotonic();
        std::vector<std::string> bodies;
        isBroken = !closing && !reader.Feed(bytes, bodies);
        for (std::string& body : bodies) {
            held.Add(body.size());
            inbox.push_back(std::move(body));
        }
        CountRead(bodies.size());
        DeliverNext(isFirst);
    }

    /// Only a whole message shows that a client speaks: a stray byte or a header costs nothing to send.
    void CountRead(size_t messages) {
        if (messages == 0) {
            return;
        }
        if (place) {
            newcomers.Show(*place, Newcomers::Shown::Message);
        }
        // Its first lifts it among the links closed to make room.
        const bool isFirst = messagesRead == 0;
        messagesRead += messages;
        if (isFirst) {
            crowds.Changed(*this);
        }
    }

    /// Hands the service one message a turn, and reads on only once all have been handled: a client that sends many
    /// at once waits between them while the others' are handled, and then waits to be read. `isFirst` says in which
    /// turn it runs: a message handled in the other waits for that.
    void DeliverNext(bool isFirst) {
        if (!inbox.empty() && !closing) {
            if (GoesFirst(inbox.front()) != isFirst) {
                AwaitTurn();
                return;
            }
            const std::string body = std::move(inbox.front());
            inbox.pop_front();
            held.Remove(body.size());
            Deliver(body);
            if (!inbox.empty()) {
                AwaitTurn();
                return;
            }
        }
        ForgetInbox();
        if (std::exchange(isBroken, false) && !closing) {
            Dismiss("a broken frame");
        }
        ReadOn();
    }

    void AwaitTurn() {
        const bool isFirst = !closing && !inbox.empty() && GoesFirst(inbox.front());
        InTurn(isFirst, Step::Deliver);
    }

    /// Reads again in the link's turn if the last read may have left more, and else once the kernel tells of more.
    void ReadOn() {
        if (!IsOpen()) {
            return;
        }
        if (std::exchange(mayHoldMore, false)) {
            InTurn(IsSeated(), Step::Read);
        } else {
            AwaitBytes();
        }
    }

    void Deliver(std::string_view body) {
        try {
            service.OnBody(*this, body);
        } catch (const BadInput& fault) {
            Dismiss(fault.what());
        } catch (const FormatError& fault) {
            Dismiss(fault.what());
        } catch (...) {
            ReportFailure(nullptr, "a message to the server");
            // The client would wait for its answer for ever; a closed link makes it start afresh.
            Close();
        }
    }

    void Dismiss(std::string_view reason) {
        if (crowds.Closings().LogsFault(reason)) {
            Log::Warning("Closing the link from {}:{}: {}", peerAddress, traffic.PeerPort, reason);
        }
        Close();
    }
    /// The kernels on both sides hold megabytes of what is written, and the client's takes more only as it reads, so
    /// a large answer that the client's kernel takes on from one look to the next tells that the client reads it. A
    /// few bytes may wait for their acknowledgement for a while, and pushes and relays do not count: a client that has
    /// gone silent may still be sent them.
    void NoteReading(double now) {
        const double lookedAt = std::exchange(lastLookedAt, now);
        int queued = 0;
        // Unless a large answer may wait since the last look, no look can tell of reading, and the kernel is not
        // asked: a busy server would ask it of every link a few times a second.
        if (!MayLeaveALargeAnswerUnread() || ioctl(socket.native_handle(), SIOCOUTQ, &queued) != 0) {
            unreadAtLook = 0;
            return;
        }
        const std::uint64_t took = bytesWritten - std::min<std::uint64_t>(bytesWritten, std::max(queued, 0));
        const std::uint64_t unread = lastAnswerEnd > took ? lastAnswerEnd - took : 0;
        if (unreadAtLook >= LargeAnswer && unread < unreadAtLook) {
            quietSince = std::max(quietSince, lookedAt);
        }
        unreadAtLook = unread;
        tookAtLook = took;
    }

    /// An answer that may still be read slowly for a while, whose reading is looked at at every look for silence.
    static constexpr std::uint64_t LargeAnswer = 64 << 10;

    /// What the client had taken at the last look leaves a large answer or more behind the last answer's end.
    bool MayLeaveALargeAnswerUnread() const { return lastAnswerEnd >= tookAtLook + LargeAnswer; }

    /// Abandons what waits to be written, which a client that has stopped reading would never take.
    void Cut(std::string_view reason) {
        if (crowds.Closings().LogsFault(reason)) {
            Log::Warning("Cutting the link from {}:{}: {}", peerAddress, traffic.PeerPort, reason);
        }
        Abort();
    }

    void Queue(const std::string& frame, bool isAnswer) {
        traffic.BytesSent += frame.size();
        bytesQueued += frame.size();
        unwritten.push_back({.End = bytesQueued, .IsAnswer = isAnswer});
        lastAnswerEnd = isAnswer ? bytesQueued : lastAnswerEnd;
        answersUnwritten += isAnswer ? 1 : 0;
        if (isAnswer && work && MayLeaveALargeAnswerUnread()) {
            silence.LookAt(*this, Clock::Monotonic() + SilenceCheckEvery, silencePlace);
        }
        backlog += frame;
        held.Add(frame.size());
        if (writing.empty()) {
            Write();
        }
    }

    /// The bytes that wait behind the first message not yet written whole: that one may be as large as a frame.
    size_t UnwrittenBeyondOldest() const { return unwritten.empty() ? 0 : bytesQueued - unwritten.front().End; }

    /// A message that nothing waits before is the one that its client reads next, however large.
    bool HasRoomFor(const std::string& frame) const {
        return unwritten.empty() || UnwrittenBeyondOldest() + frame.size() <= Network::BytesUnread;
    }

    /// Hands the kernel what it takes now, which is all of an answer unless the client reads slowly, and waits for
    /// the kernel to tell of room only for the rest: an answer then costs one call to the kernel.
    void Write() {
        while (IsOpen() && !awaitsRoom && (!writing.empty() || !backlog.empty())) {
            if (writing.empty()) {
                writing = std::exchange(backlog, {});
            }
            std::error_code error;
            const size_t size = socket.write_some(
                asio::buffer(writing.data() + writtenOfChunk, writing.size() - writtenOfChunk), error);
            if (error == asio::error::would_block || error == asio::error::try_again) {
                AwaitRoom();
            } else if (error && error != asio::error::interrupted) {
                Abort();
            } else {
                Wrote(size);
            }
        }
        if (closing && writing.empty() && backlog.empty()) {
            Abort();
        }
    }

    void AwaitRoom() {
        awaitsRoom = true;
        socket.async_wait(tcp::socket::wait_write, [self = shared_from_this()](std::error_code error) {
            self->awaitsRoom = false;
            if (error != asio::error::operation_aborted) {
                self->Write();
            }
        });
    }

    void Wrote(size_t size) {
        held.Remove(size);
        writtenOfChunk += size;
        bytesWritten += size;
        while (!unwritten.empty() && unwritten.front().End <= bytesWritten) {
            answersUnwritten -= unwritten.front().IsAnswer ? 1 : 0;
            unwritten.pop_front();
        }
        if (writtenOfChunk == writing.size()) {
            writing.clear();
            writtenOfChunk = 0;
        }
    }

    /// A message that waits to be written, by where it ends among the bytes that the link has been given.
    struct Unwritten {
        std::uint64_t End = 0;
        bool IsAnswer = false;
    };

    tcp::socket socket;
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

} // namespace

struct Network::State {
    /// A listening socket, which takes one link a turn while the kernel holds some.
    struct Port {
        tcp::acceptor Acceptor;
        asio::steady_timer Retry;
        int Number = 0;
        Service& Behind;
    };

    ~State() {
        for (Port& port : Ports) {
            std::error_code ignored;
            const int released = port.Acceptor.release(ignored);
            if (released >= 0) {
                close(released);
            }
        }
    }

    void AwaitLinks(Port& port) {
        port.Acceptor.async_wait(tcp::acceptor::wait_read, [this, &port](std::error_code error) {
            if (error != asio::error::operation_aborted) {
                Turns.PostFirst([this, &port] { Accept(port); });
            }
        });
    }

    void Accept(Port& port) {
        const int socket = accept4(port.Acceptor.native_handle(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            OnAcceptFailed(port, errno);
            return;
        }
        if (Refused.contains(port.Number)) {
            close(socket);
        } else {
            Welcome(port, socket);
        }
        Turns.PostFirst([this, &port] { Accept(port); });
    }

    void Welcome(Port& port, int socket) {
        tcp::socket link(Context);
        std::error_code error;
        link.assign(port.Acceptor.local_endpoint(error).protocol(), socket, error);
        if (error) {
            // The kernel watches no more sockets.
            close(socket);
            return;
        }
        std::make_shared<SocketLink>(std::move(link), port.Behind, Hub)->Welcome();
    }

    /// Out of descriptors, most likely: the spares are given up so that the link can be taken and make room, and else
    /// it is tried again later, as trying again at once would not cure it. A link that its client gave up while it
    /// waited is passed over.
    void OnAcceptFailed(Port& port, int fault) {
        if (fault == EAGAIN || fault == EWOULDBLOCK) {
            AwaitLinks(port);
            return;
        }
        const bool isOutOfFiles = fault == EMFILE || fault == ENFILE;
        const bool isPassing = fault == EINTR || fault == ECONNABORTED || fault == EPROTO;
        if (isPassing || (isOutOfFiles && Crowds.Files.Release())) {
            Turns.PostFirst([this, &port] { Accept(port); });
            return;
        }
        port.Retry.expires_after(AcceptRetryDelay);
        port.Retry.async_wait([this, &port](std::error_code error) {
            if (error != asio::error::operation_aborted) {
                Crowds.Files.Retake();
                Turns.PostFirst([this, &port] { Accept(port); });
            }
        });
    }

    /// Handles what the kernel tells until `until`, and the work that it brings until `workUntil` at the latest.
    void Run(SteadyClock::time_point until, SteadyClock::time_point workUntil) {
        // A wake-up costs the server more than a ping takes to handle, so while messages keep coming from many links,
        // what arrives in this while is gathered and handled together: two thousand players who ping twice a second
        // wake a server that waits in steps of 2 ms once for each, rather than once a message, and each answer leaves
        // 2 ms later at most.
        constexpr auto Gather = std::chrono::milliseconds(2);
        const auto listen = [this] { Context.poll(); };
        Context.poll();
        Turns.Run(workUntil, listen);
        for (auto now = SteadyClock::now(); now < until; now = SteadyClock::now()) {
            // Not past the moment when a client that has used its part may go on.
            const auto wakeAt = std::min(until, Turns.NextTurn().value_or(until));
            if (wakeAt <= now) {
                Context.poll();
            } else if (Busy.IsGathering) {
                std::this_thread::sleep_until(std::min(wakeAt, now + Gather));
                Context.poll();
            } else if (Context.run_one_until(wakeAt) > 0) {
                Context.poll();
            }
            Busy.Look(SteadyClock::now(), Gather);
            Turns.Run(workUntil, listen);
        }
    }

    std::vector<std::shared_ptr<SocketLink>> OpenLinks() const {
        std::vector<std::shared_ptr<SocketLink>> open;
        for (const auto& link : Links) {
            if (link->IsOpen()) {
                open.push_back(link);
            }
        }
        return open;
    }

    void CloseSilent() {
        const double now = Clock::Monotonic();
        if (now < silenceCheckedAt + SilenceCheckEvery) {
            return;
        }
        silenceCheckedAt = now;
        // Addresses and clients that no link holds any more are forgotten only to free their room, so this walk over
        // them all can wait longer.
        constexpr double SweepEvery = 5;
        if (now >= sweptAt + SweepEvery) {
            sweptAt = now;
            Crowds.Sweep();
            Turns.Sweep();
        }
        Crowds.Files.Retake();
        for (SocketLink* link : Silence.Due(now)) {
            if (link->LookForSilence(now)) {
                Closings.CountSilent();
            }
        }
    }

    // Before the context and the turns, whose handlers and steps own links, so that they outlive them.
    LinkClosings Closings;
    Newcomers Waiting{Closings};
    Crowding Crowds{Closings};
    HeldBytes Held;
    SilenceWatch Silence;
    BusyWhiles Busy;
    double silenceCheckedAt = -std::numeric_limits<double>::infinity();
    double sweptAt = -std::numeric_limits<double>::infinity();

    /// Run and reached by the server's one thread alone, so that asio's locks would guard nothing and cost a few for
    /// each message.
    asio::io_context Context{ASIO_CONCURRENCY_HINT_UNSAFE};
    /// The work that waits in the turns rather than in the context, which would otherwise stop once none of its own
    /// is left.
    asio::executor_work_guard<asio::io_context::executor_type> KeepsRunning = asio::make_work_guard(Context);
    // After the context, so that the links that its steps own close their sockets while it stands.
    Server::Turns Turns;
    std::list<Port> Ports;
    std::set<int> Refused;

    /// In the order in which they came.
    LinkShelf Links;
    LinkHub Hub{.Turns = Turns,
                .Waiting = Waiting,
                .Crowds = Crowds,
                .Held = Held,
                .Silence = Silence,
                .Shelf = Links,
                .Heard = [this](const void* link) { Busy.Heard(link); }};
};

Network::Network() : state(std::make_unique<State>()) {
    LimitWaiting(DefaultWaitingLimit());
}

Network::~Network() = default;

int Network::Listen(const std::string& address, int port, Service& service) {
    int socket = -1;
    try {
        socket = OpenListener(address, port);
        tcp::acceptor acceptor(state->Context);
        acceptor.assign(asio::ip::make_address(address).is_v4() ? tcp::v4() : tcp::v6(), socket);
        socket = -1;
        const int number = acceptor.local_endpoint().port();
        State::Port& opened =
            state->Ports.emplace_back(std::move(acceptor), asio::steady_timer(state->Context), number, service);
        state->AwaitLinks(opened);
        return number;
    } catch (const std::system_error& fault) {
        if (socket >= 0) {
            close(socket);
        }
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}: {}", address, port, fault.code().message()));
    }
}

void Network::Poll(double waitSeconds) {
    const std::chrono::duration<double> wait(std::max(waitSeconds, 0.0));
    const auto start = SteadyClock::now();
    const auto until = start + std::chrono::ceil<std::chrono::microseconds>(wait);
    const auto turnEnd =
        start + std::chrono::ceil<std::chrono::microseconds>(std::chrono::duration<double>(TurnSeconds));
    state->Run(until, std::max(until, turnEnd));
    state->Waiting.CloseLate();
    state->CloseSilent();
    state->Closings.Report(state->Waiting.Count());
}

void Network::LimitWaiting(size_t count) {
    state->Waiting.Limit = std::max<size_t>(count, 1);
}

LinkClosings& Network::Closings() {
    return state->Closings;
}

size_t Network::Waiting() const {
    return state->Waiting.Count();
}

size_t Network::DefaultWaitingLimit() {
    // Well below the descriptors that the process may open, so that silent links never lock out a login.
    constexpr size_t Share = 4;
    return std::max<size_t>(FileReserve::OpenFileLimit() / Share, 1);
}

size_t Network::TakeMostBytesHeld() {
    return std::exchange(state->Held.Most, state->Held.Now);
}

std::vector<LinkTraffic> Network::Traffic() const {
    std::vector<LinkTraffic> traffic;
    for (const auto& link : state->OpenLinks()) {
        traffic.push_back(link->Traffic());
    }
    return traffic;
}

void Network::Refuse(int port, bool refuses) {
    if (refuses) {
        state->Refused.insert(port);
        Cut(port);
    } else {
        state->Refused.erase(port);
    }
}

void Network::Cut(int port) {
    for (const auto& link : state->OpenLinks()) {
        if (link->Traffic().OwnPort == port) {
            link->Abort();
        }
    }
}

} // namespace Server
