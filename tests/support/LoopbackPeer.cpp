/*
 * Plays the far end of TCP links with sockets that do not block, so nothing moves until a test
 * pumps it. A pump accepts at most one waiting client, then sends from the Outbox of each open
 * connection and reads into its Inbox.
 */
#include "tests/support/LoopbackPeer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <utility>

namespace {

// Port 0 lets the kernel choose a free one, which the constructor reads back with getsockname. The
// socket is bound here but does not listen yet.
int BindLoopback(int port) {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int yes = 1;
    // Lets StopListening bind the port again while accepted links still use it.
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("No loopback port could be bound");
    }
    return descriptor;
}

void Exchange(LoopbackPeer::Connection& connection) {
    // Without MSG_NOSIGNAL, writing to a link that the client has closed would end the process.
    // What the socket does not take stays queued for the next pump.
    const ssize_t sent = send(connection.Descriptor, connection.Outbox.data(), connection.Outbox.size(), MSG_NOSIGNAL);
    connection.Outbox.erase(0, sent > 0 ? sent : 0);

    std::array<char, 65536> buffer;
    ssize_t count = 0;
    while ((count = recv(connection.Descriptor, buffer.data(), buffer.size(), 0)) > 0) {
        connection.Inbox.append(buffer.data(), count);
        connection.BytesRead += count;
    }
    // A count of 0 means that the client closed its side. EAGAIN only means that there is nothing
    // to read for now, so the link stays open; other errors close it.
    if (count == 0 || errno != EAGAIN) {
        connection.Close();
    }
}

} // namespace

void LoopbackPeer::Connection::Write(std::string_view bytes) {
    Outbox += bytes;
    // Counted when queued, so it can run ahead of what has really left.
    BytesSent += bytes.size();
}

void LoopbackPeer::Connection::Close() {
    if (IsOpen()) {
        close(std::exchange(Descriptor, -1));
    }
}

LoopbackPeer::LoopbackPeer() : listener(BindLoopback(0)) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    listen(listener, SOMAXCONN);
}

LoopbackPeer::~LoopbackPeer() {
    for (Connection& connection : Connections) {
        connection.Close();
    }
    close(listener);
}

void LoopbackPeer::Pump() {
    sockaddr_in client{};
    socklen_t size = sizeof client;
    const int accepted = accept4(listener, reinterpret_cast<sockaddr*>(&client), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (accepted >= 0) {
        // A list keeps the references that tests hold valid while more connections are added.
        Connections.push_back({.Descriptor = accepted, .ClientPort = ntohs(client.sin_port)});
    }
    for (Connection& connection : Connections) {
        if (connection.IsOpen()) {
            Exchange(connection);
        }
    }
}

void LoopbackPeer::StopListening() {
    close(listener);
    // A socket that is bound but does not listen holds the port and has new connections refused.
    listener = BindLoopback(port);
}
