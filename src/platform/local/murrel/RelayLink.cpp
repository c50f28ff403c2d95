/*
 * Carries voice frames over one non-blocking TCP connection. Send appends a wrapped frame to a
 * buffer, and Flush writes as much of it as the socket takes; Exchange flushes again, then reads
 * once and decodes the complete frames. The first lasting failure sets the broken flag, which is
 * not cleared again, so the owner has to make a new link.
 */
#include "platform/local/murrel/RelayLink.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <array>

namespace {

// In bytes. At 24000 bits per second, speech for one room fills this in about 0.7 seconds. Join
// and Quit frames are queued beyond it, since losing one would leave the relay with the wrong
// members.
constexpr size_t MaxBacklog = 2048;

bool MustWait() {
    return errno == EAGAIN || errno == EINPROGRESS || errno == EINTR;
}

} // namespace

RelayLink::RelayLink(const char* host, int port) {
    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host, std::to_string(port).c_str(), &wanted, &found) != 0) {
        isBroken = true;
        return;
    }
    // A name such as "localhost" has both kinds of address, and the local server listens on the older kind.
    const addrinfo* address = found;
    while (address->ai_family != AF_INET && address->ai_next != nullptr) {
        address = address->ai_next;
    }
    descriptor = socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Speech frames are small, and without this the system could hold them back to merge them.
    const int on = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    isBroken = connect(descriptor, address->ai_addr, address->ai_addrlen) != 0 && !MustWait();
    freeaddrinfo(found);
}

RelayLink::~RelayLink() {
    if (descriptor >= 0) {
        close(descriptor);
    }
}

void RelayLink::Send(const VoiceFrame& frame) {
    if (frame.What != VoiceFrame::Kind::Speech || outgoing.size() < MaxBacklog) {
        outgoing += Framing::Wrap(frame.Encode());
        Flush();
    }
}

void RelayLink::Flush() {
    if (isBroken || outgoing.empty()) {
        return;
    }
    // Without MSG_NOSIGNAL, writing to a connection that the relay has closed would raise SIGPIPE,
    // which ends the process by default.
    const ssize_t sent = send(descriptor, outgoing.data(), outgoing.size(), MSG_NOSIGNAL);
    if (sent >= 0) {
        // A partial send leaves the rest at the front, so the byte stream goes on where it
        // stopped.
        outgoing.erase(0, sent);
    } else {
        isBroken = !MustWait();
    }
}

std::vector<VoiceFrame> RelayLink::Exchange() {
    Flush();
    std::vector<std::string> bodies;
    std::array<char, 16384> bytes{};
    if (!isBroken) {
        const ssize_t count = recv(descriptor, bytes.data(), bytes.size(), 0);
        // A count of zero means that the relay has closed the connection. A negative one is a
        // failure only if waiting would not help.
        isBroken =
            count > 0 ? !reader.Feed({bytes.data(), static_cast<size_t>(count)}, bodies) : count == 0 || !MustWait();
    }
    std::vector<VoiceFrame> frames;
    for (const std::string& body : bodies) {
        if (auto frame = VoiceFrame::Decode(body)) {
            frames.push_back(std::move(*frame));
        }
    }
    return frames;
}
