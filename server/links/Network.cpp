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
#include <limits>
#include <list>
#include <optional>
#include <set>

namespace Server {
namespace {

using asio::ip::tcp;

/// A peer that lets this much pile up has stopped reading.
constexpr size_t MaxBacklog = 2 * Framing::MaxBodySize;
constexpr size_t ReadBufferSize = 16384;
constexpr std::chrono::milliseconds AcceptRetryDelay{100};

class SocketLink : public Link, public Newcomer, public Occupant, public std::enable_shared_from_this<SocketLink> {
public:
    SocketLink(tcp::socket accepted, Service& service, Newcomers& newcomers, Crowding& crowds)
        : socket(std::move(accepted)), service(service), newcomers(newcomers), crowds(crowds) {
        // A peer that is gone already fails these, and then the first read.
        std::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        const auto peer = socket.remote_endpoint(ignored);
        const auto own = socket.local_endpoint(ignored);
        peerAddress = peer.address().to_string();
        ownAddress = own.address().to_string();
        traffic = {.OwnPort = own.port(), .PeerPort = peer.port()};
    }

    const std::string& PeerAddress() const override { return peerAddress; }
    const std::string& OwnAddress() const override { return ownAddress; }
    const LinkTraffic& Traffic() const { return traffic; }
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

    bool IsSilentTooLong(double now) const { return work && now - quietSince > work->SilentFor; }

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
        traffic.BytesSent += frame.size();
        backlog += frame;
        if (backlog.size() > MaxBacklog) {
            Abort();
        } else if (writing.empty()) {
            Write();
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
            self->Read();
        });
    }

private:
    void LeaveNewcomers() {
        if (place) {
            newcomers.Remove(*std::exchange(place, std::nullopt));
        }
    }

    void Receive(std::string_view bytes) {
        traffic.BytesRead += bytes.size();
        quietSince = Clock::Monotonic();
        std::vector<std::string> bodies;
        const bool intact = closing || reader.Feed(bytes, bodies);
        for (const auto& body : bodies) {
            if (!closing) {
                Deliver(body);
            }
        }
        if (!intact) {
            Dismiss("a broken frame");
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
        Log::Warning("Closing the link from {}:{}: {}", peerAddress, traffic.PeerPort, reason);
        Close();
    }

    void Write() {
        writing = std::exchange(backlog, {});
        asio::async_write(socket, asio::buffer(writing), [self = shared_from_this()](std::error_code error, size_t) {
            self->writing.clear();
            if (!error && !self->backlog.empty()) {
                self->Write();
            } else if (error || self->closing) {
                self->Abort();
            }
        });
    }

    tcp::socket socket;
    Service& service;
    Newcomers& newcomers;
    Crowding& crowds;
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
    FrameReader reader;
    std::string writing;
    std::string backlog;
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
            const auto link = std::make_shared<SocketLink>(std::move(socket), port.Behind, Waiting, Crowds);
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
        const std::chrono::duration<double> wait(waitSeconds);
        state->Context.run_one_for(std::chrono::ceil<std::chrono::milliseconds>(wait));
    }
    // Bounded, so that a peer that never pauses cannot keep the battles' clocks from running.
    constexpr int MaxHandlers = 4096;
    int handled = 0;
    while (handled < MaxHandlers && state->Context.poll_one() > 0) {
        ++handled;
    }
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
