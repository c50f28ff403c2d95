/*
 * Sends and receives packets of one kind byte followed by text, relying on a socket that keeps
 * packets whole.
 */
#include "tests/rig/ProcessLink.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

ProcessLink::~ProcessLink() {
    close(socket);
}

void ProcessLink::Send(Kind what, const std::string& text) const {
    const std::string packet = static_cast<char>(what) + text;
    // Without MSG_NOSIGNAL, sending to an end that has gone would raise SIGPIPE, which by default
    // kills the process.
    TEMP_FAILURE_RETRY(send(socket, packet.data(), packet.size(), MSG_NOSIGNAL));
}

bool ProcessLink::IsReadable() const {
    constexpr timespec Briefly{.tv_sec = 0, .tv_nsec = 200'000};
    pollfd watched{.fd = socket, .events = POLLIN};
    return ppoll(&watched, 1, &Briefly, nullptr) > 0;
}

std::optional<ProcessLink::Message> ProcessLink::Receive() const {
    // Measures the packet without taking it, so that the buffer fits. The kind byte makes each
    // packet at least 1 long, so 0 means that the other end has gone.
    const ssize_t length = TEMP_FAILURE_RETRY(recv(socket, nullptr, 0, MSG_PEEK | MSG_TRUNC));
    if (length <= 0) {
        return std::nullopt;
    }
    std::string packet(length, '\0');
    TEMP_FAILURE_RETRY(recv(socket, packet.data(), packet.size(), 0));
    return Message{static_cast<Kind>(packet.front()), packet.substr(1)};
}

void ProcessLink::HangUp() const {
    shutdown(socket, SHUT_RDWR);
}
