/*
 * Gives a non-blocking TCP socket blocking calls that can be interrupted. Whatever has to wait
 * goes through `WaitFor`, which polls the socket together with an eventfd. `Shut` writes to that
 * eventfd and nobody reads it back, so it stays readable and ends present and later waits alike.
 * The descriptor is opened in `Connect` and closed only by the destructor.
 */
#include "net/transport/Socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>
#include <string>

using namespace std::chrono_literals;

namespace {

constexpr int BufferSize = 65535;
constexpr int HighestPort = 65535;
constexpr auto ReceiveTimeout = 180s;
constexpr auto SendTimeout = 10s;
// A negative limit makes `poll` wait until something happens, so an attempt to connect ends by the
// system's verdict or by `Shut`.
constexpr auto NoTimeout = -1ms;

void SetOption(int descriptor, int level, int option, int value) {
    setsockopt(descriptor, level, option, &value, sizeof value);
}

} // namespace

Socket::Socket() : interruption(eventfd(0, EFD_CLOEXEC)) {}

Socket::~Socket() {
    for (const int open : {descriptor.load(), interruption}) {
        if (open >= 0) {
            close(open);
        }
    }
}

bool Socket::Connect(const IPAddress& address, int port) {
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    // Only numeric text is accepted, so no name look-up can block here.
    wanted.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (interruption < 0 || port < 1 || port > HighestPort ||
        getaddrinfo(address.Text.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) {
        return false;
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> peer(found, freeaddrinfo);

    descriptor = socket(peer->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (descriptor < 0) {
        return false;
    }
    SetOption(descriptor, IPPROTO_TCP, TCP_NODELAY, 1);
    SetOption(descriptor, SOL_SOCKET, SO_RCVBUF, BufferSize);
    SetOption(descriptor, SOL_SOCKET, SO_SNDBUF, BufferSize);

    // On a non-blocking socket `EINPROGRESS` is the normal start of an attempt, not a failure.
    if (connect(descriptor, peer->ai_addr, peer->ai_addrlen) != 0 && errno != EINPROGRESS) {
        return false;
    }
    int error = 0;
    socklen_t size = sizeof error;
    // Becoming writable only tells that the attempt is over; `SO_ERROR` tells whether it
    // succeeded.
    return WaitFor(POLLOUT, NoTimeout) && getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
           error == 0;
}

bool Socket::WaitReadable() {
    return WaitFor(POLLIN, ReceiveTimeout);
}

bool Socket::Readable() const {
    pollfd watched{descriptor, POLLIN, 0};
    return poll(&watched, 1, 0) != 0;
}

size_t Socket::Read(std::span<char> buffer) {
    while (true) {
        const ssize_t count = recv(descriptor, buffer.data(), buffer.size(), 0);
        if (count >= 0) {
            return static_cast<size_t>(count);
        }
        // `EAGAIN` means that nothing has arrived yet, so the loop waits and tries again. Other
        // errors, a timeout and `Shut` all become 0, like an orderly end.
        if ((errno != EAGAIN && errno != EINTR) || !WaitReadable()) {
            return 0;
        }
    }
}

bool Socket::WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        // Without `MSG_NOSIGNAL`, writing to a link that the peer has closed would raise SIGPIPE
        // and by default end the process. A call may take only a part: if 60 of 100 bytes go, the
        // next round sends the other 40.
        const ssize_t count = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count >= 0) {
            bytes.remove_prefix(static_cast<size_t>(count));
        } else if ((errno != EAGAIN && errno != EINTR) || !WaitFor(POLLOUT, SendTimeout)) {
            return false;
        }
    }
    return true;
}

void Socket::Shut() {
    eventfd_write(interruption, 1);
    if (descriptor >= 0) {
        shutdown(descriptor, SHUT_RDWR);
    }
}

int Socket::LocalPort() const {
    sockaddr_in6 local{}; // The port lies at the same place in both address families.
    socklen_t size = sizeof local;
    return getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size) == 0 ? ntohs(local.sin6_port) : 0;
}

bool Socket::WaitFor(short events, std::chrono::milliseconds limit) {
    std::array<pollfd, 2> watched{{{descriptor, events, 0}, {interruption, POLLIN, 0}}};
    int ready = 0;
    do {
        ready = poll(watched.data(), watched.size(), static_cast<int>(limit.count()));
    } while (ready < 0 && errno == EINTR);
    // An interruption outranks a ready socket, and a timeout (`ready` of 0) counts as failure.
    return ready > 0 && watched[1].revents == 0;
}
