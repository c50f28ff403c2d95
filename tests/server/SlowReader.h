#pragma once

#include "protocol/Framing.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

/// A phone in a bad spot, which reads a little of its answer at a time through a small receive buffer.
class SlowReader {
public:
    explicit SlowReader(int port) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        constexpr int Window = 16384;
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &Window, sizeof Window);
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("Cannot connect");
        }
    }
    ~SlowReader() { close(socket); }
    SlowReader(const SlowReader&) = delete;
    SlowReader& operator=(const SlowReader&) = delete;

    void Send(std::string_view body) {
        const std::string frame = Framing::Wrap(body);
        send(socket, frame.data(), frame.size(), MSG_NOSIGNAL);
    }

    /// Takes in at most that much of what has arrived. False once the link is closed.
    bool Read(size_t most) {
        std::string buffer(most, '\0');
        const ssize_t size = recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (size == 0 || (size < 0 && errno != EAGAIN)) {
            return false;
        }
        received += static_cast<size_t>(std::max<ssize_t>(size, 0));
        return true;
    }

    size_t Received() const { return received; }

private:
    int socket;
    size_t received = 0;
};
