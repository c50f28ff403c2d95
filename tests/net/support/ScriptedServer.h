#pragma once

#include "protocol/Common.h"
#include "protocol/Framing.h"
#include "tests/support/LoopbackPeer.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// A server on a real loopback socket that says what a test tells it to.
class FramedServer {
public:
    virtual ~FramedServer() = default;

    /// Works off what has arrived. Whether anything is still under way between it and a client.
    bool Pump();

    /// To the newest connection.
    void Send(std::string_view body);

    LoopbackPeer Peer;

protected:
    virtual void OnBody(const std::string& body) = 0;

private:
    std::map<const LoopbackPeer::Connection*, FrameReader> readers;
};

/// Stands for the update server.
class CommandServer : public FramedServer {
public:
    /// By the command's first word. Giving nothing closes the link.
    std::map<std::string, std::function<std::optional<std::string>()>> Answers;
    std::vector<std::string> Commands;

    void Answer(const std::string& command, const std::optional<std::string>& body) {
        Answers[command] = [body] { return body; };
    }

private:
    void OnBody(const std::string& body) override;
};

/// Stands for the main or a battle server. Messages are written as their name and their fields in text format:
/// "RenameA rlt:Success gem:5". A request without an answer of the test's own gets an empty one.
class MessageServer : public FramedServer {
public:
    static std::string Payload(std::string_view message);

    /// The fields of a message, as compactly as the tests write them.
    static std::string Fields(const google::protobuf::Message& message);

    void Push(std::string_view message) { Send(Payload(message)); }

    /// From now on the answer to its request.
    void Answer(std::string_view message);

    /// All that has arrived but the pings.
    std::vector<std::string> Requests;
    std::vector<Msg::Ping> Pings;

    std::map<Msg::MsgType, std::string> Answers;
    std::set<Msg::MsgType> Withheld; ///< Answers that are not given, pings included.

private:
    void OnBody(const std::string& body) override;
};
