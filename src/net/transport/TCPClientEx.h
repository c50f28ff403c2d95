#pragma once

#include "net/transport/AutoResetEvent.h"
#include "net/transport/ConcurrentList.h"
#include "net/transport/IPAddress.h"
#include "net/transport/Socket.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

/// One framed TCP connection. Its threads only queue events; the owner hears of them when it calls `Update`, and makes
/// every other call from that same thread. An object serves one connection attempt, and its destructor closes the link
/// without raising a callback. An owner that may drop it from inside a callback holds it for the length of the call.
class TCPClientEx {
public:
    /// What has passed over a link, for a caller that has to know when nothing is under way.
    struct Traffic {
        int LocalPort = 0;
        int RemotePort = 0;
        uint64_t BytesSent = 0;     ///< Handed to `Send`, headers included.
        uint64_t BytesReceived = 0; ///< Read and turned into events.
        bool Open = false;
        bool Busy = false; ///< Still connecting, writing, or reading what the system holds for it.
    };

    TCPClientEx();
    ~TCPClientEx();

    /// Returns at once; the outcome arrives as `OnResult`.
    void BeginConnect(const IPAddress& address, int port);

    bool Connected() const { return connected; }

    /// Frames `body` and queues it. Dropped while not connected.
    void Send(std::string_view body);

    /// Frames `body` and queues it to go out the moment the link opens, before the owner has heard that it has. Dropped
    /// if it never opens.
    void SendOnOpening(std::string_view body);

    /// Raises the callbacks for the events that have arrived. One that throws costs only its own event.
    void Update();

    /// Closes the link and raises `OnDisconnected`, once.
    void Disconnect();

    /// Breaks the link as a failing network would: the owner finds out at its next `Update`.
    void Cut();

    const IPAddress& RemoteAddr() const { return remote; }
    Traffic CurrentTraffic() const;

    /// Every client that is alive in the process, oldest first.
    static std::vector<TCPClientEx*> All();

    /// Whether any client is `Traffic::Busy`.
    static bool AnyBusy();

    std::function<void(bool)> OnResult;
    std::function<void()> OnDisconnected;
    std::function<void(std::string_view)> OnMsgReceived;

    /// How much of the body now arriving is in, from 0 to 99.
    std::atomic<int> Percent = 0;

private:
    enum class MsgType { ConnectSuccess, ConnectFailed, ServerMsg, Disconnect };

    struct Msg {
        MsgType t;
        std::string msg{};
    };

    void Queue(std::string_view body);
    void ConnectAndReceive();
    void ReceiveLoop();
    void SendLoop();
    void Handle(const Msg& event);
    void Close();

    Socket client;
    IPAddress remote;
    int remotePort = 0;
    ConcurrentList<Msg> msgs;
    ConcurrentList<std::string> sends;
    AutoResetEvent chan;
    std::thread receiver;
    std::thread spt;

    bool started = false;
    uint64_t bytesQueued = 0;
    std::atomic<bool> closed = false;
    std::atomic<bool> connecting = false;
    std::atomic<bool> connected = false;
    std::atomic<bool> listening = false;
    std::atomic<bool> reading = false;
    std::atomic<uint64_t> bytesWritten = 0;
    std::atomic<uint64_t> bytesRead = 0;
};
