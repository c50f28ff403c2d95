/*
 * Asks the kernel for the address and port of either end of a socket, and opens the listening
 * sockets that links come in on. Both lookups share one path, which differs only in the system
 * call it is given, and reads IPv4 and IPv6 alike from a storage large enough for either. A lookup
 * that fails gives the default endpoint, while opening a listener throws. Whoever opens a listener
 * owns its descriptor and must close it.
 */
#include "server/links/Sockets.h"

#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <cstdint>
#include <netinet/in.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace Server {
namespace {

Endpoint EndpointOf(const sockaddr_storage& storage) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    Endpoint endpoint;
    if (storage.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(storage);
        endpoint.Address = inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
        endpoint.Port = ntohs(v4.sin_port);
    } else if (storage.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(storage);
        endpoint.Address = inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
        endpoint.Port = ntohs(v6.sin6_port);
    }
    return endpoint;
}

Endpoint EndpointOf(int socket, decltype(getpeername) ask) {
    sockaddr_storage storage{};
    socklen_t size = sizeof storage;
    return ask(socket, reinterpret_cast<sockaddr*>(&storage), &size) == 0 ? EndpointOf(storage) : Endpoint{};
}

} // namespace

Endpoint PeerOf(int socket) {
    return EndpointOf(socket, getpeername);
}

Endpoint OwnEndOf(int socket) {
    return EndpointOf(socket, getsockname);
}

int OpenListener(const std::string& address, int port) {
    sockaddr_storage storage{};
    auto& v4 = reinterpret_cast<sockaddr_in&>(storage);
    auto& v6 = reinterpret_cast<sockaddr_in6&>(storage);
    socklen_t size = 0;
    // Only numeric addresses pass, as no name is looked up: "localhost" fits neither family and
    // throws EINVAL. With port 0 the kernel picks a free one, which OwnEndOf can then tell.
    if (inet_pton(AF_INET, address.c_str(), &v4.sin_addr) == 1) {
        v4.sin_family = AF_INET;
        v4.sin_port = htons(static_cast<std::uint16_t>(port));
        size = sizeof v4;
    } else if (inet_pton(AF_INET6, address.c_str(), &v6.sin6_addr) == 1) {
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(static_cast<std::uint16_t>(port));
        size = sizeof v6;
    } else {
        throw std::system_error(EINVAL, std::generic_category());
    }
    const int listener = socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    // So that a restarted server has its ports again at once, though links of the last one still wait to end.
    const int on = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(listener, reinterpret_cast<const sockaddr*>(&storage), size) != 0 || listen(listener, SOMAXCONN) != 0) {
        // Kept before the socket is closed, as close may overwrite errno.
        const int fault = errno;
        close(listener);
        throw std::system_error(fault, std::generic_category());
    }
    return listener;
}

} // namespace Server
