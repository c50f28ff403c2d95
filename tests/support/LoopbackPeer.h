#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>

/// The far end of real TCP connections on a free loopback port. It has no thread: it works when it is pumped.
class LoopbackPeer {
public:
    struct Connection {
        /// Queues the bytes, which leave as the peer is pumped.
        void Write(std::string_view bytes);
        void Close();
        bool IsOpen() const { return Descriptor >= 0; }

        int Descriptor = -1;
        int ClientPort = 0;
        std::string Inbox; ///< Read, and not yet taken by the test.
        std::string Outbox;
        uint64_t BytesRead = 0;
        uint64_t BytesSent = 0;
    };

    LoopbackPeer();
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;

    int Port() const { return port; }

    /// Accepts, reads and writes what it can without waiting.
    void Pump();

    /// From now on connections are refused. The port stays ours.
    void StopListening();

    /// All that were ever accepted, oldest first.
    std::list<Connection> Connections;

private:
    int listener = -1;
    int port = 0;
};
