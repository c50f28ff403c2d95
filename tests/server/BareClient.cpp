/*
 * A blocking IPv4 socket to a server on this machine is paired with an inbox of whole message
 * bodies. Sending writes to the socket and then pumps the server once; waiting repeats pump,
 * non-blocking read and a short poll until a body fits or the link ends. A closed link is a
 * `socket` of -1, which loops and queries test. Bodies that no call has taken stay in the inbox in
 * order of arrival.
 */
#include "tests/server/BareClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

BareClient::BareClient(int port, std::function<void()> pump, const std::string& from, int ownPort)
    : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), pump(std::move(pump)), from(from), serverPort(port) {
    // Out of files, most likely, which the calls below would report as a bad descriptor.
    const int openFault = socket < 0 ? errno : 0;
    const int on = 1;
    // Small frames leave at once instead of being held until earlier ones are acknowledged.
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (ownPort == 0) {
        // The port is chosen as the link is made, so that thousands of links do not use up the ports of one address.
        setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on);
    } else {
        // Every link bound to the port must allow it to be shared.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    }
    sockaddr_in source{.sin_family = AF_INET, .sin_port = htons(ownPort)};
    // The bind is made even without an own port, as it is what fixes the source address.
    const bool isBound = inet_pton(AF_INET, from.c_str(), &source.sin_addr) == 1 &&
                         bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0;
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (!isBound || connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // The fault is saved before `Close`, whose own system calls may overwrite errno. The
        // destructor does not run when a constructor throws, so the descriptor has to be closed
        // here.
        const int fault = openFault != 0 ? openFault : errno;
        Close();
        throw std::runtime_error(std::string("Cannot connect: ") + std::strerror(fault) + " from " + from +
                                 " to port " + std::to_string(port));
    }
}

BareClient::~BareClient() {
    Close();
}

void BareClient::SendBytes(std::string_view bytes) {
    Write(bytes);
    pump();
}

void BareClient::SendLast(std::string_view bytes) {
    Write(bytes);
    // Just the sending half ends, so answers can still be received.
    shutdown(socket, SHUT_WR);
}

void BareClient::Write(std::string_view bytes) {
    // Without the flag, writing to a link that the server has closed would raise SIGPIPE and end
    // the test process.
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // A failed send returns -1, which would become a huge number when cast to unsigned, so it
    // counts as 0.
    bytesSent += static_cast<std::uint64_t>(std::max<ssize_t>(sent, 0));
}

void BareClient::Receive() {
    std::array<char, 16384> buffer{};
    while (socket >= 0) {
        const ssize_t size = recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (size < 0 && errno == EAGAIN) {
            return;
        }
        // A size of 0 is the server's end of the link. Sizes below 1 must be caught before `Feed`,
        // since the cast would turn -1 into an enormous length.
        if (size <= 0 || !reader.Feed({buffer.data(), static_cast<size_t>(size)}, inbox)) {
            Close();
            // `Close` has just stored the port, so the reset must follow it.
            closedPort = 0;
        }
    }
}

void BareClient::Settle() {
    pump();
    Receive();
}

namespace {

/// How long a client waits for an answer: ten seconds.
constexpr int Tries = 1000;
// This bounds a single poll, which returns early on data, so unfitting bodies can use up the tries
// sooner.
constexpr int MillisecondsPerTry = 10;

} // namespace

std::string BareClient::Await(const std::function<bool(std::string_view)>& fits) {
    for (int attempt = 0; attempt < Tries; ++attempt) {
        Settle();
        // The inbox is searched before the link's state is checked, so an answer that came just
        // ahead of the end is still returned.
        if (const auto found = std::ranges::find_if(inbox, fits); found != inbox.end()) {
            std::string body = std::move(*found);
            inbox.erase(found);
            return body;
        }
        if (socket < 0) {
            throw std::runtime_error("The server closed the link");
        }
        pollfd readable{.fd = socket, .events = POLLIN};
        poll(&readable, 1, MillisecondsPerTry);
    }
    throw std::runtime_error("The server did not answer");
}

std::string BareClient::Await(Msg::MsgType type) {
    return Await([type](std::string_view body) { return Common::UnpackMsgType(body) == type; });
}

// Any body fits, so one left in the inbox from earlier would be returned in place of the answer.
std::string BareClient::AskText(std::string_view command) {
    SendBody(command);
    return Await([](std::string_view) { return true; });
}

std::vector<std::string> BareClient::Take(Msg::MsgType type) {
    Settle();
    std::vector<std::string> taken;
    std::erase_if(inbox, [&](std::string& body) {
        // The type is read before the body is moved out.
        const bool fits = Common::UnpackMsgType(body) == type;
        if (fits) {
            taken.push_back(std::move(body));
        }
        return fits;
    });
    return taken;
}

bool BareClient::WasClosed() {
    Settle();
    return socket < 0;
}

bool BareClient::AwaitClosed() {
    for (int attempt = 0; attempt < Tries && !WasClosed(); ++attempt) {
        AwaitReadable(std::chrono::milliseconds(MillisecondsPerTry));
    }
    return socket < 0;
}

// Looks through this process's descriptors for the mirror image of this link: if the client is
// port 40000 talking to port 5000, the far end is the socket whose own port is 5000 and whose peer
// is 40000.
void BareClient::AwaitDelivered() const {
    sockaddr_in own{};
    sockaddr_in peer{};
    socklen_t size = sizeof own;
    if (socket < 0 || getsockname(socket, reinterpret_cast<sockaddr*>(&own), &size) != 0 ||
        getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) {
        return;
    }
    // Descriptors that are no sockets fail the first call and listening sockets the second, so
    // neither matches.
    const auto isFarEnd = [&](int descriptor) {
        sockaddr_in farOwn{};
        sockaddr_in farPeer{};
        socklen_t farSize = sizeof farOwn;
        return getsockname(descriptor, reinterpret_cast<sockaddr*>(&farOwn), &farSize) == 0 &&
               getpeername(descriptor, reinterpret_cast<sockaddr*>(&farPeer), &farSize) == 0 &&
               farOwn.sin_port == peer.sin_port && farOwn.sin_addr.s_addr == peer.sin_addr.s_addr &&
               farPeer.sin_port == own.sin_port && farPeer.sin_addr.s_addr == own.sin_addr.s_addr;
    };
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename().string());
        if (descriptor != socket && isFarEnd(descriptor)) {
            pollfd readable{.fd = descriptor, .events = POLLIN};
            // Polling leaves the bytes in place for the server to read; a result of 0 means that
            // the time ran out.
            for (int attempt = 0; attempt < Tries && poll(&readable, 1, MillisecondsPerTry) == 0; ++attempt) {
            }
            return;
        }
    }
}

int BareClient::LocalPort() const {
    sockaddr_in own{};
    socklen_t size = sizeof own;
    if (socket < 0 || getsockname(socket, reinterpret_cast<sockaddr*>(&own), &size) != 0) {
        return 0;
    }
    return ntohs(own.sin_port);
}

// On a closed link the descriptor is -1, which poll ignores, so the call lasts the full time.
void BareClient::AwaitReadable(std::chrono::milliseconds most) const {
    pollfd readable{.fd = socket, .events = POLLIN};
    poll(&readable, 1, static_cast<int>(most.count()));
}

bool BareClient::HasEnded() {
    Receive();
    return socket < 0;
}

void BareClient::Close() {
    if (socket >= 0) {
        // The port can be asked of the kernel only while the socket is open. Setting -1 afterwards
        // makes a second `Close`, such as the destructor's, do nothing.
        closedPort = LocalPort();
        close(std::exchange(socket, -1));
    }
}
