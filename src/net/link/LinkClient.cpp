#include "net/link/LinkClient.h"

#include "engine/core/maths/Math.h"
#include "engine/core/time/Clock.h"
#include "engine/os/Window.h"
#include "net/transport/TCPClientEx.h"

namespace {

int64_t PingClock() {
    return Common::TimeSince2017(DateTime::Now()).TotalMilliseconds();
}

} // namespace

LinkClient::LinkClient() = default;
LinkClient::~LinkClient() = default;

void LinkClient::OnCreate() {
    // Time in the background is not the server's silence.
    Window::FocusChanged.Join(this, [this](bool hasFocus) {
        if (hasFocus) {
            lrt = Clock::Monotonic();
        }
    });
}

void LinkClient::HandleArrived() {
    if (const std::shared_ptr<TCPClientEx> held = client) {
        held->Update();
    }
}

void LinkClient::OnFrame() {
    HandleArrived();
    if (Connected() && Clock::Monotonic() - lrt > SilenceLimit) {
        Disconnect();
    }
    // Without a link no ping goes, and none is answered: the wait for an answer goes on until the link is back.
    if (!Connected() && !pingAnswered) {
        OnPingTick(MillisecondsSincePing());
    }
}

void LinkClient::OnDisable() {
    if (Connected()) {
        OnDisconnected.Clear();
        Disconnect();
    }
}

Task<> LinkClient::Connect() {
    if (Connected()) {
        co_return;
    }
    const Endpoint server = Server();
    const std::optional<IPAddress> address = IPAddress::Resolve(server.Host);
    if (!address) {
        OnLost();
        co_await NextFrame(); // A task that the loss has stopped ends here, before it can take its next step.
        co_return;
    }
    client = std::make_shared<TCPClientEx>();
    client->OnResult = [this](bool success) { OnConnectResult(success); };
    client->OnDisconnected = [this] { OnLost(); };
    client->OnMsgReceived = [this](std::string_view payload) {
        lrt = Clock::Monotonic();
        OnMsgReceiveDo(payload);
    };
    connecting = true;
    lrt = Clock::Monotonic();
    client->BeginConnect(*address, server.Port);
    co_await Until([this, self = Ref<LinkClient>(this), attempt = std::weak_ptr(client)] {
        return !self || !connecting || attempt.lock() != client;
    });
}

bool LinkClient::Connected() const {
    return client && !connecting && client->Connected();
}

int LinkClient::Percent() const {
    return client ? client->Percent.load() : 0;
}

void LinkClient::Send(std::string_view payload) {
    if (Connected()) {
        client->Send(payload);
    }
}

void LinkClient::Disconnect() {
    if (const std::shared_ptr<TCPClientEx> held = client) {
        held->Disconnect();
    }
}

void LinkClient::Cut() {
    if (client) {
        client->Cut();
    }
}

std::shared_ptr<PendingRequest> LinkClient::SendRequest(const google::protobuf::Message& request,
                                                        Msg::MsgType requestType,
                                                        const google::protobuf::Message& emptyAnswer,
                                                        Msg::MsgType answerType) {
    auto pending = std::make_shared<PendingRequest>();
    if (!Connected()) {
        pending->Now = PendingRequest::State::Ended;
        return pending;
    }
    pending->Answer.reset(emptyAnswer.New());
    Send(Common::PackMsg(request, requestType));
    OpFuncs.Expect(answerType, pending);
    return pending;
}

void LinkClient::OnConnectResult(bool success) {
    connecting = false;
    lrt = Clock::Monotonic();
    if (success) {
        lpc = Start(LoopPing());
    } else {
        OnLost();
    }
}

void LinkClient::OnLost() {
    if (pingAnswered) {
        lpt = Clock::Monotonic();
        pingAnswered = false;
    }
    client = nullptr;
    connecting = false;
    lpc.Stop();
    OpFuncs.EndRequests();
    OnDisconnectDo();
}

Task<> LinkClient::LoopPing() {
    OpFuncs.Set(Msg::ThePing, this, [this](std::string_view payload) { OnPing(payload); });
    // The wait for an answer that a lost link left goes on: a link that is made and lost again, or that says nothing,
    // is no better. The first ping on this link ends it.
    bool hasPinged = false;
    while (Connected()) {
        // In real time, or a paused game would fall silent and lose its link.
        co_await RealSeconds(PingInterval);
        if (!pingAnswered) {
            OnPingTick(MillisecondsSincePing());
        }
        if (pingAnswered || !hasPinged) {
            Msg::Ping ping;
            ping.set_time1(PingClock());
            Send(ping);
            if (pingAnswered) {
                lpt = Clock::Monotonic();
            }
            pingAnswered = false;
            hasPinged = true;
        }
    }
}

int LinkClient::MillisecondsSincePing() const {
    return ToInt((Clock::Monotonic() - lpt) * 1000);
}

void LinkClient::OnPing(std::string_view payload) {
    const auto ping = Common::UnpackMsg<Msg::Ping>(payload);
    Ping = ToInt(static_cast<double>(PingClock()) - static_cast<double>(ping.time1()));
    Send(payload); // The server measures its own round trip by this echo.
    pingAnswered = true;
}
