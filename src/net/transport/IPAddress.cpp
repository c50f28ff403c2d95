/*
 * Turns a host name into the numeric text of the first address that the system's resolver lists,
 * or into nothing when a step fails.
 */
#include "net/transport/IPAddress.h"

#include <netdb.h>

#include <array>
#include <memory>

std::optional<IPAddress> IPAddress::Resolve(const std::string& host) {
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) {
        return std::nullopt;
    }
    // A successful look-up hands over a list that must be freed, on the failing path below too.
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
    std::array<char, NI_MAXHOST> text{};
    if (getnameinfo(found->ai_addr, found->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) != 0) {
        return std::nullopt;
    }
    return IPAddress{text.data()};
}
