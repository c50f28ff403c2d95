/*
 * Moves framed messages between the owner's thread and two threads of its own. The receive thread
 * connects, starts the send thread and then turns incoming bytes into events in `msgs`, which
 * `Update` hands to the callbacks on the owner's thread. Outgoing frames wait in `sends` until
 * `chan` wakes the send thread. A lost link arrives as one more event and so takes the same way
 * out as `Disconnect`.
 */
#include "net/transport/TCPClientEx.h"

#include "engine/core/Log.h"
#include "protocol/Framing.h"

#include <algorithm>
#include <exception>

namespace {

constexpr size_t ReadChunk = 64 * 1024;

struct Registry {
    std::mutex Mutex;
    std::vector<TCPClientEx*> Clients;
};

/// Never destroyed: a client held by another static may outlive any order of destruction.
Registry& Living() {
    static auto* registry = new Registry;
    return *registry;
}

} // namespace

TCPClientEx::TCPClientEx() {
    const std::lock_guard lock(Living().Mutex);
    Living().Clients.push_back(this);
}

TCPClientEx::~TCPClientEx() {
    Close();
    const std::lock_guard lock(Living().Mutex);
    std::erase(Living().Clients, this);
}

void TCPClientEx::BeginConnect(const IPAddress& address, int port) {
    // `started` is never reset, so a second call only queues a failure and leaves the first
    // attempt alone.
    if (started) {
        Log::Warning("重复连接!");
        msgs.Add({MsgType::ConnectFailed});
        return;
    }
    started = true;
    remote = address;
    remotePort = port;
    // Set before the thread exists, so that `CurrentTraffic` cannot find the client idle in
    // between.
    connecting = true;
    receiver = std::thread(&TCPClientEx::ConnectAndReceive, this);
}

void TCPClientEx::Send(std::string_view body) {
    if (connected) {
        Queue(body);
    }
}

void TCPClientEx::SendOnOpening(std::string_view body) {
    if (!closed) {
        Queue(body);
    }
}

void TCPClientEx::Queue(std::string_view body) {
    std::string frame = Framing::Wrap(body);
    // Counted before the frame is handed over, so that `bytesWritten` cannot catch up while a
    // frame is still waiting.
    bytesQueued += frame.size();
    sends.Add(std::move(frame));
    chan.Set();
}

void TCPClientEx::Update() {
    // Only what has arrived by now: a peer that never pauses must not keep the frame from ending.
    for (const Msg& event : msgs.TakeAll()) {
        try {
            Handle(event);
        } catch (const std::exception& error) {
            Log::Warning("{}", error.what());
        }
    }
}

void TCPClientEx::Disconnect() {
    if (!started || closed) {
        return;
    }
    Close();
    if (OnDisconnected) {
        OnDisconnected();
    }
}

void TCPClientEx::Cut() {
    // `closed` stays false here, unlike in `Close`, so the queued loss still reaches
    // `OnDisconnected`. After the join that event is certain to be in `msgs`.
    client.Shut();
    if (receiver.joinable()) {
        receiver.join();
    }
}

TCPClientEx::Traffic TCPClientEx::CurrentTraffic() const {
    // In this order: bytes that the socket no longer shows were taken while `reading` was set.
    const bool busy = connecting || (listening && (bytesWritten != bytesQueued || client.Readable())) || reading;
    return {client.LocalPort(), remotePort, bytesQueued, bytesRead, listening, busy};
}

std::vector<TCPClientEx*> TCPClientEx::All() {
    const std::lock_guard lock(Living().Mutex);
    return Living().Clients;
}

bool TCPClientEx::AnyBusy() {
    return std::ranges::any_of(All(), [](const TCPClientEx* link) { return link->CurrentTraffic().Busy; });
}

void TCPClientEx::ConnectAndReceive() {
    if (!client.Connect(remote, remotePort)) {
        msgs.Add({MsgType::ConnectFailed});
        connecting = false;
        return;
    }
    // Frames from `SendOnOpening` may already be waiting. Their signal was kept by `chan`, so the
    // new thread's first wait returns at once.
    spt = std::thread(&TCPClientEx::SendLoop, this);
    // `listening` rises before `connecting` falls, which leaves no gap in which the link seems
    // idle.
    listening = true;
    connected = true;
    msgs.Add({MsgType::ConnectSuccess});
    connecting = false;

    ReceiveLoop();

    msgs.Add({MsgType::Disconnect});
    Percent = 0;
    listening = false;
    reading = false;
}

void TCPClientEx::ReceiveLoop() {
    FrameReader reader;
    std::vector<char> buffer(ReadChunk);
    while (client.WaitReadable()) {
        reading = true;
        const size_t count = client.Read(buffer);
        std::vector<std::string> bodies;
        // Bodies completed before damage or the end of the stream are still delivered, as the
        // events are queued before either is acted on.
        const bool intact = reader.Feed({buffer.data(), count}, bodies);
        Percent = reader.Percent();

        std::vector<Msg> events;
        events.reserve(bodies.size());
        for (std::string& body : bodies) {
            events.push_back({MsgType::ServerMsg, std::move(body)});
        }
        msgs.AddRange(std::move(events));
        bytesRead += count;
        if (!intact) {
            Log::Debug("socket err: msg length err");
        }
        if (count == 0 || !intact) {
            // `reading` stays set on this way out until `ConnectAndReceive` has queued the loss,
            // so the client looks busy until its last event is in.
            return;
        }
        reading = false;
    }
}

void TCPClientEx::SendLoop() {
    std::string batch;
    while (!closed) {
        // When the link is lost this thread may go on sleeping here; `Close` wakes it. Everything
        // queued meanwhile goes out as one write.
        chan.Wait();
        batch.clear();
        for (const std::string& frame : sends.TakeAll()) {
            batch += frame;
        }
        if (!client.WriteAll(batch)) {
            client.Shut(); // The receive thread wakes and reports the loss.
            return;
        }
        bytesWritten += batch.size();
    }
}

void TCPClientEx::Handle(const Msg& event) {
    switch (event.t) {
    case MsgType::ConnectSuccess:
    case MsgType::ConnectFailed:
        // A callback may have closed the link while later events of the same batch were pending;
        // those are then dropped silently.
        if (OnResult && !closed) {
            OnResult(event.t == MsgType::ConnectSuccess);
        }
        break;
    case MsgType::ServerMsg:
        if (OnMsgReceived && !closed) {
            OnMsgReceived(event.msg);
        }
        break;
    case MsgType::Disconnect:
        Disconnect();
        break;
    }
}

void TCPClientEx::Close() {
    // The order matters. `closed` must be set before `chan` wakes the send loop, or that loop
    // could go back to sleep and the join would hang. `Cut` joins the receive thread first because
    // that thread creates `spt`.
    closed = true;
    Cut();
    chan.Set();
    if (spt.joinable()) {
        spt.join();
    }
    connected = false;
}
