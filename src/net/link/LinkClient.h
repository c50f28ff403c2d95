#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "net/link/MessageHandlers.h"
#include "net/link/Reply.h"
#include "protocol/Common.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

class TCPClientEx;

/// What the links to the main server and to a battle server have in common: connecting, the drain in every frame,
/// pings, the cut after silence, and requests.
class LinkClient : public Component {
public:
    static constexpr float PingInterval = 0.5f;
    static constexpr double SilenceLimit = 10;

    ~LinkClient() override;

    /// Ends when the attempt has a result, or at once while connected. A failure is handled as a lost link.
    Task<> Connect();

    bool Connected() const;

    /// How much of the message now arriving is in, from 0 to 99.
    int Percent() const;

    /// Dropped while not connected.
    void Send(std::string_view payload);

    template <std::derived_from<google::protobuf::Message> Message>
    void Send(const Message& message) {
        Send(Common::PackMsg(message));
    }

    /// Closes the link, which is then handled as lost.
    void Disconnect();

    /// Breaks the link as a failing network would. The loss shows in the next frame.
    void Cut();

    /// Sends a request; await the result for its answer. Nothing is done with the answer unless the task resumes.
    template <class Request, class Answer = AnswerOf<Request>>
    Reply<Answer> DoRequestEasy(const Request& request) {
        return Reply<Answer>(SendRequest(request, MsgTypeOf<Request>, Answer::default_instance(), MsgTypeOf<Answer>));
    }

    /// The same, but `merge` runs as the answer is dispatched: in order with the pushes round it, and even if the
    /// task has gone by then. It must therefore capture by value.
    template <class Request, class Merge, class Answer = AnswerOf<Request>>
    Reply<Answer> DoRequest(const Request& request, Merge merge) {
        auto pending = SendRequest(request, MsgTypeOf<Request>, Answer::default_instance(), MsgTypeOf<Answer>);
        pending->OnAnswer = [merge](const google::protobuf::Message& any) { merge(static_cast<const Answer&>(any)); };
        return Reply<Answer>(std::move(pending));
    }

    /// Dispatches one received payload.
    virtual void OnMsgReceiveDo(std::string_view payload) = 0;

    /// Dispatches at once what has arrived, as the next frame would: what came before a message of another link.
    void HandleArrived();

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    MessageHandlers OpFuncs;
    Signal<> OnDisconnected;

    /// Milliseconds from the last ping to its answer.
    int Ping = 0;

protected:
    struct Endpoint {
        std::string Host;
        int Port = 0;
    };

    LinkClient();

    virtual Endpoint Server() const = 0;

    /// The link is lost, or a connect has failed. The waiting requests have ended already.
    virtual void OnDisconnectDo() = 0;

    /// At every tick of the ping task, with the milliseconds since the last ping left; and in every frame without a
    /// link, since the last ping that went unanswered or the loss, whichever came first.
    virtual void OnPingTick(int /*sinceSent*/) {}

private:
    std::shared_ptr<PendingRequest> SendRequest(const google::protobuf::Message& request, Msg::MsgType requestType,
                                                const google::protobuf::Message& emptyAnswer, Msg::MsgType answerType);
    void OnConnectResult(bool success);
    void OnLost();
    Task<> LoopPing();
    void OnPing(std::string_view payload);
    int MillisecondsSincePing() const;

    std::shared_ptr<TCPClientEx> client;
    bool connecting = false;
    double lrt = 0; ///< When the server was last heard of, on the monotonic clock.
    TaskHandle lpc; ///< The ping task.
    bool pingAnswered = true;
    double lpt = 0; ///< When the ping that is awaited left, or the link was lost, on the monotonic clock.
};
