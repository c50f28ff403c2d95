#include "server/links/Network.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/time/Clock.h"
#include "protocol/Framing.h"
#include "server/links/Crowding.h"
#include "server/links/Newcomers.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <cerrno>
#include <cstdint>
#include <deque>
#include <limits>
#include <linux/sockios.h>
#include <list>
#include <optional>
#include <set>
#include <sys/ioctl.h>
#include <thread>

namespace Server {
namespace {

using asio::ip::tcp;

constexpr size_t ReadBufferSize = 16384;
constexpr std::chrono::milliseconds AcceptRetryDelay{100};

using Pace = asio::steady_timer;

/// The server's time that one link's messages take. A link that sends many at once may take this much of it together,
/// more than the game's login and reconnect take with all that they ask at once, and then a tenth of the server's time
/// while it goes on, so that others are answered, and battles run, between its messages. A client that waits for each
/// answer never waits for this.
class TimeShare {
public:
    static constexpr Pace::duration Burst = std::chrono::milliseconds(50);
    static constexpr int ShareDivisor = 10;

    void Spend(Pace::time_point start, Pace::time_point end) {
        Refill(start);
        credit -= end - start;
    }

    /// When the next message may be handled.
    Pace::time_point NextTurn() const {
        return credit >= Pace::duration::zero() ? Pace::clock_type::now() : filledAt - credit * ShareDivisor;
    }

private:
    void Refill(Pace::time_point now) {
        credit = std::min(Burst, credit + (now - filledAt) / ShareDivisor);
        filledAt = now;
    }

    Pace::duration credit = Burst;
    Pace::time_point filledAt;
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

class SocketLink : public Link, public Newcomer, public Occupant, public std::enable_shared_from_this<SocketLink> {
public:
    SocketLink(tcp::socket accepted, Service& service, Newcomers& newcomers, Crowding& crowds, HeldBytes& held)
        : socket(std::move(accepted)), service(service), newcomers(newcomers), crowds(crowds), held(held) {
        // A peer that is gone already fails these, and then the first read.
        std::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        // Written at once where the kernel takes it, and waited for only where it would block (Write).
        socket.non_blocking(true, ignored);
        const auto peer = socket.remote_endpoint(ignored);
        const auto own = socket.local_endpoint(ignored);
        peerAddress = peer.address().to_string();
        ownAddress = own.address().to_string();
        traffic = {.OwnPort = own.port(), .PeerAddress = peerAddress, .PeerPort = peer.port()};
    }

    const std::string& PeerAddress() const override { return peerAddress; }
    const std::string& OwnAddress() const override { return ownAddress; }
    LinkTraffic Traffic() const {
        LinkTraffic now = traffic;
        now.MessagesWaiting = inbox.size();
        return now;
    }
    bool IsOpen() const { return socket.is_open(); }
    /// Open, and not on its way to closing.
    bool IsLive() const { return socket.is_open() && !closing; }

    void Welcome() {
        crowds.Welcome(shared_from_this());
        place = newcomers.Add(shared_from_this());
    }

    void Engage(const Work& given) override {
        LeaveNewcomers();
        const bool hasLoggedIn = given.Need == Standing::LoggedIn && (!work || work->Need != Standing::LoggedIn);
        work = given;
        quietSince = Clock::Monotonic();
        if (hasLoggedIn && IsLive()) {
            crowds.LoggedIn(*this);
        }
    }

    void HeardPing() override { pingedAt = Clock::Monotonic(); }

    bool Counts() const override { return IsLive() && (!work || !work->IsHost); }

    std::optional<Standing> NeedShown() const override { return work ? std::optional(work->Need) : std::nullopt; }

    bool IsKeptAlive(double now) const override { return pingedAt && now - *pingedAt <= Network::PingsWithin; }

    /// Silence is counted from the last byte received, or read by the client, so that an answer being read slowly,
    /// as a large pack is by a phone in a bad spot, counts as talk.
    bool IsSilentTooLong(double now) {
        NoteReading(now);
        return work && now - quietSince > work->SilentFor;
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
        if (!socket.is_open()) {
            return;
        }
        std::error_code ignored;
        socket.close(ignored);
        pace.cancel();
        // What is being written stays until its write has heard of the closing.
        held.Remove(backlog.size());
        backlog = {};
        unwritten = {};
        answersUnwritten = 0;
        // Later, so that a service may close links while it walks over them.
        asio::post(socket.get_executor(), [self = shared_from_this()] {
            Contain(nullptr, "closing a link", [&] { self->service.OnClosed(*self); });
        });
    }

    void Read() {
        socket.async_read_some(asio::buffer(buffer), [self = shared_from_this()](std::error_code error, size_t size) {
            if (error) {
                self->Abort();
                return;
            }
            self->Receive({self->buffer.data(), size});
        });
    }

private:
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
        if (socket.is_open()) {
            Read();
        }
    }

    /// Hands the next message over once the others have had their turn. A link within its share waits only behind
    /// what is ready already, which costs no timer, and so no call to the kernel, for each of its messages.
    void AwaitTurn() {
        const auto turn = service.KeepsItsOwnPace() ? Pace::clock_type::now() : share.NextTurn();
        if (turn <= Pace::clock_type::now()) {
            asio::post(socket.get_executor(), [self = shared_from_this()] { self->DeliverNext(); });
            return;
        }
        pace.expires_at(turn);
        pace.async_wait([self = shared_from_this()](std::error_code) { self->DeliverNext(); });
    }

    /// Counts the server's time that the link's messages take, of which a link that sends many at once has a share.
    void DeliverTimed(std::string_view body) {
        const auto start = Pace::clock_type::now();
        Deliver(body);
        share.Spend(start, Pace::clock_type::now());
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
        constexpr std::uint64_t Large = 64 << 10;
        const double lookedAt = std::exchange(lastLookedAt, now);
        int queued = 0;
        // Unless a large answer may wait since the last look, no look can tell of reading, and the kernel is not
        // asked: a busy server would ask it of every link a few times a second.
        if (lastAnswerEnd < tookAtLook + Large || ioctl(socket.native_handle(), SIOCOUTQ, &queued) != 0) {
            unreadAtLook = 0;
            return;
        }
        const std::uint64_t took = bytesWritten - std::min<std::uint64_t>(bytesWritten, std::max(queued, 0));
        const std::uint64_t unread = lastAnswerEnd > took ? lastAnswerEnd - took : 0;
        if (unreadAtLook >= Large && unread < unreadAtLook) {
            quietSince = std::max(quietSince, lookedAt);
        }
        unreadAtLook = unread;
        tookAtLook = took;
    }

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
    /// the socket only for the rest: an answer then costs one call to the kernel, and no handler of its own.
    void Write() {
        if (writing.empty()) {
            writing = std::exchange(backlog, {});
        }
        const auto rest = asio::buffer(writing.data() + writtenOfChunk, writing.size() - writtenOfChunk);
        std::error_code error;
        const size_t size = socket.write_some(rest, error);
        if (error == asio::error::would_block || error == asio::error::try_again) {
            socket.async_write_some(rest, [self = shared_from_this()](std::error_code failure, size_t written) {
                self->Wrote(failure, written);
            });
            return;
        }
        Wrote(error, size);
    }

    void Wrote(std::error_code error, size_t size) {
        if (error) {
            held.Remove(writing.size() - writtenOfChunk);
            writing.clear();
            writtenOfChunk = 0;
            Abort();
            return;
        }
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
        if (!writing.empty() || !backlog.empty()) {
            Write();
        } else if (closing) {
            Abort();
        }
    }

    /// A message that waits to be written, by where it ends among the bytes that the link has been given.
    struct Unwritten {
        std::uint64_t End = 0;
        bool IsAnswer = false;
    };

    tcp::socket socket;
    Service& service;
    Newcomers& newcomers;
    Crowding& crowds;
    HeldBytes& held;
    /// Set until the link engages or closes.
    std::optional<Newcomers::Place> place;
    /// Set once it engages.
    std::optional<Work> work;
    double quietSince = 0;
    std::optional<double> pingedAt;
    std::string peerAddress;
    std::string ownAddress;
    LinkTraffic traffic;
    std::array<char, ReadBufferSize> buffer{};
    FrameReader reader{service.LargestBody()};
    Pace pace{socket.get_executor()};
    TimeShare share;
    /// Received and not yet handled; nothing more is read meanwhile.
    std::deque<std::string> inbox;
    bool isBroken = false;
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

struct Port {
    tcp::acceptor Acceptor;
    asio::steady_timer Retry;
    Service& Behind;
};

} // namespace

struct Network::State {
    void Accept(Port& port) {
        port.Acceptor.async_accept([this, &port](std::error_code error, tcp::socket socket) {
            if (error) {
                OnAcceptFailed(port, error);
                return;
            }
            std::error_code ignored;
            if (Refused.contains(port.Acceptor.local_endpoint(ignored).port())) {
                socket.close(ignored);
                Accept(port);
                return;
            }
            const auto link = std::make_shared<SocketLink>(std::move(socket), port.Behind, Waiting, Crowds, Held);
            std::erase_if(Links, [](const auto& known) { return known.expired(); });
            Links.push_back(link);
            link->Welcome();
            link->Read();
            Accept(port);
        });
    }

    std::vector<std::shared_ptr<SocketLink>> OpenLinks() const {
        std::vector<std::shared_ptr<SocketLink>> open;
        for (const auto& known : Links) {
            if (auto link = known.lock(); link && link->IsOpen()) {
                open.push_back(std::move(link));
            }
        }
        return open;
    }

    /// Out of descriptors, most likely: the spares are given up so that the link can be taken and make room, and else
    /// it is tried again later, as trying again at once would not cure it.
    void OnAcceptFailed(Port& port, std::error_code error) {
        // Asio's own category, which does not compare equal to the standard conditions.
        const bool isOutOfFiles =
            error.category() == asio::system_category() && (error.value() == EMFILE || error.value() == ENFILE);
        if (isOutOfFiles && Crowds.Files.Release()) {
            Accept(port);
            return;
        }
        port.Retry.expires_after(AcceptRetryDelay);
        port.Retry.async_wait([this, &port](std::error_code) {
            Crowds.Files.Retake();
            Accept(port);
        });
    }

    /// Runs the handlers that are ready, each link in its turn, and the kernel is asked once for each round of them.
    void HandleReady() {
        // Bounded, so that a peer that never pauses cannot keep the battles' clocks from running.
        constexpr int MaxHandlers = 4096;
        int handled = 0;
        while (handled < MaxHandlers && Context.poll_one() > 0) {
            ++handled;
        }
    }

    void CloseSilent() {
        // A few times a second is soon enough, and spares a busy server a walk over every link at each poll.
        constexpr double CheckEvery = 0.25;
        const double now = Clock::Monotonic();
        if (now < silenceCheckedAt + CheckEvery) {
            return;
        }
        silenceCheckedAt = now;
        Crowds.Sweep();
        Crowds.Files.Retake();
        for (const auto& known : Links) {
            if (const auto link = known.lock(); link && link->IsLive() && link->IsSilentTooLong(now)) {
                link->Abort();
                Closings.CountSilent();
            }
        }
    }

    // Before the context, whose handlers own the links, so that they outlive them.
    LinkClosings Closings;
    Newcomers Waiting{Closings};
    Crowding Crowds{Closings};
    HeldBytes Held;
    double silenceCheckedAt = -std::numeric_limits<double>::infinity();

    asio::io_context Context{1};
    std::list<Port> Ports;
    std::set<int> Refused;

    /// A link is owned by its pending read, and at the last by the call that reports its closing.
    std::vector<std::weak_ptr<SocketLink>> Links;
};

Network::Network() : state(std::make_unique<State>()) {
    LimitWaiting(DefaultWaitingLimit());
}

Network::~Network() = default;

int Network::Listen(const std::string& address, int port, Service& service) {
    try {
        const tcp::endpoint endpoint(asio::ip::make_address(address), static_cast<std::uint16_t>(port));
        state->Ports.push_back({tcp::acceptor(state->Context, endpoint), asio::steady_timer(state->Context), service});
    } catch (const std::system_error& fault) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}: {}", address, port, fault.code().message()));
    }
    Port& opened = state->Ports.back();
    state->Accept(opened);
    return opened.Acceptor.local_endpoint().port();
}

void Network::Poll(double waitSeconds) {
    if (waitSeconds > 0) {
        // A wake-up costs the server far more than a ping takes to handle, so what arrives in the moment after one is
        // gathered and handled with it: a busy server wakes once for several messages, and answers them that much
        // later at most.
        constexpr auto Gather = std::chrono::milliseconds(1);
        const std::chrono::duration<double> wait(waitSeconds);
        const auto until = std::chrono::steady_clock::now() + std::chrono::ceil<std::chrono::microseconds>(wait);
        while (state->Context.run_one_until(until) > 0) {
            state->HandleReady();
            std::this_thread::sleep_until(std::min(until, std::chrono::steady_clock::now() + Gather));
        }
    }
    state->HandleReady();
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
