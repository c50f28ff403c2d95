#pragma once

#include <string>

namespace Server {

/// Where one end of a link lies, as its client or the server names it.
struct Endpoint {
    std::string Address = "0.0.0.0";
    int Port = 0;
};

/// The client's end of a link, or nobody's if the client is gone already.
Endpoint PeerOf(int socket);
/// The server's end of a link, or of a listening socket.
Endpoint OwnEndOf(int socket);

/// A socket that takes links on the address and port, neither blocking nor passed to a program that the server starts.
/// Throws `std::system_error` with the reason if it cannot be had.
int OpenListener(const std::string& address, int port);

} // namespace Server
