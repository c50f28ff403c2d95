#pragma once

#include "net/transport/IPAddress.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <span>
#include <string_view>

/// One outgoing TCP connection with blocking calls that another thread can interrupt through `Shut`.
class Socket {
public:
    Socket();
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool Connect(const IPAddress& address, int port);

    /// Waits until `Read` has something to report. False after `Shut` or three minutes without a byte.
    bool WaitReadable();

    /// Whether bytes, or the end of the stream, are waiting to be read.
    bool Readable() const;

    /// The number of bytes read; 0 when the link has ended for any reason.
    size_t Read(std::span<char> buffer);

    /// False when the link has ended or the peer has taken nothing for ten seconds.
    bool WriteAll(std::string_view bytes);

    /// Ends the link and every call that is waiting on it. The descriptor stays ours until destruction, so that no
    /// other thread can find it reused.
    void Shut();

    int LocalPort() const;

private:
    bool WaitFor(short events, std::chrono::milliseconds limit);

    std::atomic<int> descriptor = -1;
    int interruption = -1;
};
