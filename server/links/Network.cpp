#include "server/links/Network.h"

#include "engine/core/time/Clock.h"
#include "server/links/Crowding.h"
#include "server/links/LinkWatches.h"
#include "server/links/Newcomers.h"
#include "server/links/SocketLink.h"
#include "server/links/Sockets.h"
#include "server/links/Turns.h"

#include <algorithm>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <cerrno>
#include <chrono>
#include <limits>
#include <list>
#include <set>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace Server {
namespace {

constexpr std::chrono::milliseconds AcceptRetryDelay{100};

using asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;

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
        AcceptNext(port);
    }

    /// With files to spare, the next link is taken at the next look for news, before the clients' turns. While they
    /// are short, each link taken closes the one that has done least; so the next waits, within a bound, until the
    /// clients' turns have taken in what came with the links before it. A link that pinged as it connected then goes
    /// before one that has had no turn yet, such as a game's, which speaks a frame after its connect.
    void AcceptNext(Port& port) {
        const auto accept = [this, &port] { Accept(port); };
        if (Crowds.Files.WasShort()) {
            Turns.PostAfterRound(accept);
        } else {
            Turns.PostFirst(accept);
        }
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

void Network::CountOpenFiles(FileCount counting) {
    state->Crowds.Files.CountBy(counting);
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
