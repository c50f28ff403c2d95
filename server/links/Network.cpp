#include "server/links/Network.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/time/Clock.h"
#include "protocol/Framing.h"
#include "server/links/Crowding.h"
#include "server/links/EventLoop.h"
#include "server/links/Newcomers.h"
#include "server/links/Sockets.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <linux/sockios.h>
#include <list>
#include <map>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <set>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace Server {
namespace {

constexpr size_t ReadBufferSize = 16384;
constexpr std::chrono::milliseconds AcceptRetryDelay{100};

/// The clock of the share of the server's time, which is the machine's whatever the world's clock says.
using PaceClock = std::chrono::steady_clock;

/// The server's time that one link's messages take. A link that sends many at once may take this much of it together,
/// more than the game's login and reconnect take with all that they ask at once, and then a tenth of the server's time
/// while it goes on, so that others are answered, and battles run, between its messages. A client that waits for each
/// answer never waits for this.
class TimeShare {
public:
    static constexpr PaceClock::duration Burst = std::chrono::milliseconds(50);
    static constexpr int ShareDivisor = 10;

    void Spend(PaceClock::time_point start, PaceClock::time_point end) {
        Refill(start);
        credit -= end - start;
    }

    /// When the next message may be handled.
    PaceClock::time_point NextTurn() const {
        return credit >= PaceClock::duration::zero() ? PaceClock::now() : filledAt - credit * ShareDivisor;
    }

private:
    void Refill(PaceClock::time_point now) {
        credit = std::min(Burst, credit + (now - filledAt) / ShareDivisor);
        filledAt = now;
    }

    PaceClock::duration credit = Burst;
    PaceClock::time_point filledAt;
};

/// What the links hold together of what is unwritten or unhandled, and the most that they have held.
struct HeldBytes {
    void Add(size_t bytes) {
        Now += bytes;
        Most = std::max(Most, Now);
    }
    void Remove(size_t bytes) { Now -= bytes; }

    size_t Now = 0;
    size_t Most = 0;
};

class SocketLink;
/// The links that the network owns, from their acceptance until their service has heard of their closing.
using LinkShelf = std::list<std::shared_ptr<SocketLink>>;

/// How often the links are looked at for silence: soon enough, and seldom enough for a busy server.
constexpr double SilenceCheckEvery = 0.25;

/// The links that may be closed for silence, by when each is next to be looked at: at the end of its silence, or every
/// look while a large answer may still be read, so that a server with thousands of links looks only at those whose
/// time has come rather than walking them all a few times a second.
class SilenceWatch {
public:
    using Looks = std::multimap<double, SocketLink*>;
    /// Where a link stands in the watch, if it does.
    using Place = std::optional<Looks::iterator>;

    /// Looks at the link at that time, unless it is to be looked at sooner already.
    void LookAt(SocketLink& link, double when, Place& place) {
        if (std::isinf(when) || (place && (*place)->first <= when)) {
            return;
        }
        Forget(place);
        place = looks.emplace(when, &link);
    }

    void Forget(Place& place) {
        if (place) {
            looks.erase(*std::exchange(place, std::nullopt));
        }
    }

    /// The links whose time has come, each of which should forget its place and be looked at.
    std::vector<SocketLink*> Due(double now) const {
        std::vector<SocketLink*> due;
        for (auto look = looks.begin(); look != looks.end() && look->first <= now; ++look) {
            due.push_back(look->second);
        }
        return due;
    }

private:
    Looks looks;
};

/// What every link shares.
struct LinkHub {
    /// What a read brings in, taken into the link's frames before anything else runs, so that one buffer serves every
    /// link.
    std::array<char, ReadBufferSize> Reading{};
    EventLoop& Loop;
    Newcomers& Waiting;
    Crowding& Crowds;
    HeldBytes& Held;
    SilenceWatch& Silence;
    LinkShelf& Shelf;
};

class SocketLink : public Link,
                   public Newcomer,
                   public Occupant,
                   public EventLoop::Watcher,
                   public std::enable_shared_from_this<SocketLink> {
public:
    SocketLink(int accepted, Service& service, LinkHub& hub)
        : socket(accepted),
          service(service),
          loop(hub.Loop),
          newcomers(hub.Waiting),
          crowds(hub.Crowds),
          held(hub.Held),
          silence(hub.Silence),
          shelf(hub.Shelf),
          reading(hub.Reading) {
        // A peer that is gone already fails this, and then the first read.
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const Endpoint peer = PeerOf(socket);
        const Endpoint own = OwnEndOf(socket);
        peerAddress = peer.Address;
        ownAddress = own.Address;
        traffic = {.OwnPort = own.Port, .PeerAddress = peerAddress, .PeerPort = peer.Port};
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
        return now;
    }
    bool IsOpen() const { return socket >= 0; }
    /// Open, and not on its way to closing.
    bool IsLive() const { return IsOpen() && !closing; }

    /// Takes the link in: the network owns it from now on, and reads what it sends.
    void Welcome() {
        owned = shelf.insert(shelf.end(), shared_from_this());
        crowds.Welcome(shared_from_this());
        place = newcomers.Add(shared_from_this());
        if (!loop.Watch(socket, *this)) {
            Abort();
            return;
        }
        Read();
    }

    void Engage(const Work& given) override {
        LeaveNewcomers();
        const bool hasLoggedIn = given.Need == Standing::LoggedIn && (!work || work->Need != Standing::LoggedIn);
        work = given;
        quietSince = Clock::Monotonic();
        if (hasLoggedIn && IsLive()) {
            crowds.LoggedIn(*this);
        }
        if (IsLive()) {
            silence.LookAt(*this, quietSince + work->SilentFor, silencePlace);
        }
    }

    void ShowNeed(Standing need) override { shownNeed = need; }

    void HeardPing() override { pingedAt = Clock::Monotonic(); }

    bool Counts() const override { return IsLive() && (!work || !work->IsHost); }

    std::optional<Standing> NeedShown() const override { return work ? std::optional(work->Need) : shownNeed; }

    bool IsKeptAlive(double now) const override { return pingedAt && now - *pingedAt <= Network::PingsWithin; }

    /// Silence is counted from the last byte received, or read by the client, so that an answer being read slowly,
    /// as a large pack is by a phone in a bad spot, counts as talk. Closes the link if it has been silent too long, and
    /// else says when to look at it again. True if it closed.
    bool LookForSilence(double now) {
        silence.Forget(silencePlace);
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

    void Close() override {
        closing = true;
        if (writing.empty()) {
            Abort();
        }
    }

    void Abort() override {
        closing = true;
        LeaveNewcomers();
        silence.Forget(silencePlace);
        if (!IsOpen()) {
            return;
        }
        CloseSocket();
        held.Remove(backlog.size() + writing.size() - writtenOfChunk);
        backlog = {};
        writing = {};
        writtenOfChunk = 0;
        unwritten = {};
        answersUnwritten = 0;
        ForgetInbox();
        // Later, so that a service may close links while it walks over them.
        loop.Post([self = shared_from_this()] {
            Contain(nullptr, "closing a link", [&] { self->service.OnClosed(*self); });
            self->shelf.erase(self->owned);
        });
    }

    void OnReady(bool isReadableNow, bool isWritableNow) override {
        if (isReadableNow) {
            isReadable = true;
            if (std::exchange(awaitsBytes, false)) {
                PostRead();
            }
        }
        if (isWritableNow && std::exchange(awaitsRoom, false)) {
            loop.Post([self = shared_from_this()] { self->Write(); });
        }
    }

private:
    void CloseSocket() {
        if (socket >= 0) {
            loop.Forget(socket);
            close(std::exchange(socket, -1));
        }
    }

    /// Reads on once what the client sent has been handled: in its turn if the kernel may hold more, as the client has
    /// sent more than a read takes, so that messages that each fill a read are held to the link's share too; and else
    /// once the kernel says that more has come.
    void Read() {
        if (!IsOpen()) {
            return;
        }
        if (isReadable) {
            InTurn([self = shared_from_this()] { self->ReadSome(); });
        } else {
            awaitsBytes = true;
        }
    }

    void PostRead() {
        loop.Post([self = shared_from_this()] { self->ReadSome(); });
    }

    /// A read that fills less than the buffer has emptied the socket, so the next waits for the kernel to tell of
    /// more, rather than asking it for nothing.
    void ReadSome() {
        if (!IsOpen()) {
            return;
        }
        const ssize_t size = recv(socket, reading.data(), reading.size(), 0);
        if (size > 0) {
            isReadable = static_cast<size_t>(size) == reading.size();
            Receive({reading.data(), static_cast<size_t>(size)});
        } else if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            isReadable = false;
            awaitsBytes = true;
        } else if (size < 0 && errno == EINTR) {
            PostRead();
        } else {
            // Closed by its client, or failed.
            Abort();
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

    void Receive(std::string_view bytes) {
        traffic.BytesRead += bytes.size();
        quietSince = Clock::Monotonic();
        std::vector<std::string> bodies;
        isBroken = !closing && !reader.Feed(bytes, bodies);
        for (std::string& body : bodies) {
            held.Add(body.size());
            inbox.push_back(std::move(body));
        }
        DeliverNext();
    }

    /// Hands the service one message a turn, and reads on only once all have been handled: a client that sends many
    /// at once waits between them while the others' are handled, and then waits to be read.
    void DeliverNext() {
        if (!inbox.empty() && !closing) {
            const std::string body = std::move(inbox.front());
            inbox.pop_front();
            held.Remove(body.size());
            DeliverTimed(body);
            if (!inbox.empty()) {
                AwaitTurn();
                return;
            }
        }
        ForgetInbox();
        if (std::exchange(isBroken, false) && !closing) {
            Dismiss("a broken frame");
        }
        Read();
    }

    /// Hands the next message over once the others have had their turn. A link within its share waits only behind
    /// what is ready already, which costs no timer.
    void AwaitTurn() {
        InTurn([self = shared_from_this()] { self->DeliverNext(); });
    }

    /// Runs the step once the link's share of the server's time allows.
    void InTurn(EventLoop::Step step) {
        const auto now = PaceClock::now();
        const auto turn = service.KeepsItsOwnPace() ? now : share.NextTurn();
        if (turn <= now) {
            loop.Post(std::move(step));
        } else {
            loop.At(turn, std::move(step));
        }
    }

    /// Counts the server's time that the link's messages take, of which a link that sends many at once has a share.
    void DeliverTimed(std::string_view body) {
        const auto start = PaceClock::now();
        Deliver(body);
        share.Spend(start, PaceClock::now());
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
        if (!MayLeaveALargeAnswerUnread() || ioctl(socket, SIOCOUTQ, &queued) != 0) {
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
            const ssize_t size =
                send(socket, writing.data() + writtenOfChunk, writing.size() - writtenOfChunk, MSG_NOSIGNAL);
            if (size >= 0) {
                Wrote(static_cast<size_t>(size));
            } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
                awaitsRoom = true;
            } else if (errno != EINTR) {
                Abort();
            }
        }
        if (closing && writing.empty()) {
            Abort();
        }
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

    int socket = -1;
    Service& service;
    EventLoop& loop;
    Newcomers& newcomers;
    Crowding& crowds;
    HeldBytes& held;
    SilenceWatch& silence;
    /// Set while the link is watched for silence.
    SilenceWatch::Place silencePlace;
    LinkShelf& shelf;
    std::array<char, ReadBufferSize>& reading;
    LinkShelf::iterator owned;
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
    FrameReader reader{service.LargestBody()};
    TimeShare share;
    /// Received and not yet handled; nothing more is read meanwhile.
    std::deque<std::string> inbox;
    bool isBroken = false;
    /// The kernel has told of bytes that may not have been read yet.
    bool isReadable = false;
    /// The link would read, and waits for the kernel to tell of bytes.
    bool awaitsBytes = false;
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
};

} // namespace

struct Network::State {
    /// A listening socket, which takes one link a turn while the kernel holds some.
    struct Port final : EventLoop::Watcher {
        Port(State& state, int socket, int number, Service& behind)
            : Of(state), Socket(socket), Number(number), Behind(behind) {}

        void OnReady(bool isReadableNow, bool /*isWritable*/) override {
            if (isReadableNow) {
                IsReadable = true;
                if (std::exchange(AwaitsLinks, false)) {
                    Of.Loop.Post([this] { Of.Accept(*this); });
                }
            }
        }

        State& Of;
        int Socket;
        int Number;
        Service& Behind;
        bool IsReadable = false;
        bool AwaitsLinks = true;
    };

    ~State() {
        for (const Port& port : Ports) {
            Loop.Forget(port.Socket);
            close(port.Socket);
        }
    }

    void Accept(Port& port) {
        if (!port.IsReadable) {
            port.AwaitsLinks = true;
            return;
        }
        const int socket = accept4(port.Socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            OnAcceptFailed(port, errno);
            return;
        }
        if (Refused.contains(port.Number)) {
            close(socket);
        } else {
            std::make_shared<SocketLink>(socket, port.Behind, Hub)->Welcome();
        }
        Loop.Post([this, &port] { Accept(port); });
    }

    /// Out of descriptors, most likely: the spares are given up so that the link can be taken and make room, and else
    /// it is tried again later, as trying again at once would not cure it. A link that its client gave up while it
    /// waited is passed over.
    void OnAcceptFailed(Port& port, int fault) {
        if (fault == EAGAIN || fault == EWOULDBLOCK) {
            port.IsReadable = false;
            port.AwaitsLinks = true;
            return;
        }
        const bool isOutOfFiles = fault == EMFILE || fault == ENFILE;
        const bool isPassing = fault == EINTR || fault == ECONNABORTED || fault == EPROTO;
        if (isPassing || (isOutOfFiles && Crowds.Files.Release())) {
            Loop.Post([this, &port] { Accept(port); });
            return;
        }
        Loop.At(std::chrono::steady_clock::now() + AcceptRetryDelay, [this, &port] {
            Crowds.Files.Retake();
            Accept(port);
        });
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
        // Closed links are forgotten by their households only to free their room, and every link's household is
        // counted afresh wherever a limit is held, so this walk over every link can wait longer.
        constexpr double SweepEvery = 5;
        if (now >= sweptAt + SweepEvery) {
            sweptAt = now;
            Crowds.Sweep();
        }
        Crowds.Files.Retake();
        for (SocketLink* link : Silence.Due(now)) {
            if (link->LookForSilence(now)) {
                Closings.CountSilent();
            }
        }
    }

    // Before the loop, whose steps own links, so that they outlive them.
    LinkClosings Closings;
    Newcomers Waiting{Closings};
    Crowding Crowds{Closings};
    HeldBytes Held;
    SilenceWatch Silence;
    double silenceCheckedAt = -std::numeric_limits<double>::infinity();
    double sweptAt = -std::numeric_limits<double>::infinity();

    EventLoop Loop;
    std::list<Port> Ports;
    std::set<int> Refused;

    /// In the order in which they came.
    LinkShelf Links;
    LinkHub Hub{.Loop = Loop, .Waiting = Waiting, .Crowds = Crowds, .Held = Held, .Silence = Silence, .Shelf = Links};
};

Network::Network() : state(std::make_unique<State>()) {
    LimitWaiting(DefaultWaitingLimit());
}

Network::~Network() = default;

int Network::Listen(const std::string& address, int port, Service& service) {
    int socket = -1;
    try {
        socket = OpenListener(address, port);
    } catch (const std::system_error& fault) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}: {}", address, port, fault.code().message()));
    }
    const int number = OwnEndOf(socket).Port;
    State::Port& opened = state->Ports.emplace_back(*state, socket, number, service);
    if (!state->Loop.Watch(socket, opened)) {
        const int fault = errno;
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}: {}", address, port,
                                             std::error_code(fault, std::generic_category()).message()));
    }
    return number;
}

void Network::Poll(double waitSeconds) {
    // A wake-up costs the server more than a ping takes to handle, so while messages keep coming from many links,
    // what arrives in this while is gathered and handled together: two thousand players who ping twice a second wake
    // a server that waits in steps of 2 ms once for each, rather than once a message, and each answer leaves 2 ms
    // later at most.
    constexpr auto Gather = std::chrono::milliseconds(2);
    const std::chrono::duration<double> wait(std::max(waitSeconds, 0.0));
    state->Loop.Run(std::chrono::steady_clock::now() + std::chrono::ceil<std::chrono::microseconds>(wait), Gather);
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
