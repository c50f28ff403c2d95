#include "platform/device/HostAddress.h"

#include "engine/os/Device.h"

#include <netdb.h>

#include <array>

std::string OwnHostAddress() {
    const addrinfo wanted{.ai_family = AF_INET};
    addrinfo* found = nullptr;
    std::array<char, NI_MAXHOST> text{"127.0.0.1"};
    if (getaddrinfo(Device::Name().c_str(), nullptr, &wanted, &found) == 0) {
        getnameinfo(found->ai_addr, found->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST);
        freeaddrinfo(found);
    }
    return text.data();
}
