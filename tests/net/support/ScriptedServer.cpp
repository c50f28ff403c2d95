/*
 * Scripted servers that cut incoming bytes into framed bodies, record them and answer from a map.
 * The rig calls Pump, which hands each complete body to OnBody; the subclass looks up the answer
 * and gives it to Send, which frames it. Pump then compares byte counts on both ends, so that a
 * test goes on only when nothing is in flight.
 */
#include "tests/net/support/ScriptedServer.h"

#include "engine/core/strings/Strings.h"
#include "net/transport/TCPClientEx.h"

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

bool FramedServer::Pump() {
    Peer.Pump();
    for (LoopbackPeer::Connection& connection : Peer.Connections) {
        std::vector<std::string> bodies;
        // Taking the inbox empties it, so no byte is fed twice. The reader belongs to the
        // connection, as one read may end in the middle of a frame.
        EXPECT_TRUE(readers[&connection].Feed(std::exchange(connection.Inbox, {}), bodies));
        for (const std::string& body : bodies) {
            OnBody(body);
        }
    }
    // A client of this server is unsettled while it is busy, or open without a matching open
    // connection here. If it has sent 40 bytes and the peer has read 25, the result is true until
    // the peer reads the other 15. An open client whose far end has closed also counts, until it
    // notices.
    return std::ranges::any_of(TCPClientEx::All(), [this](const TCPClientEx* client) {
        const TCPClientEx::Traffic near = client->CurrentTraffic();
        const auto agrees = [&near](const LoopbackPeer::Connection& far) {
            return far.IsOpen() && far.ClientPort == near.LocalPort && far.BytesRead == near.BytesSent &&
                   far.BytesSent == near.BytesReceived;
        };
        return near.RemotePort == Peer.Port() &&
               (near.Busy || (near.Open && std::ranges::none_of(Peer.Connections, agrees)));
    });
}

void FramedServer::Send(std::string_view body) {
    // Needs at least one connection.
    Peer.Connections.back().Write(Framing::Wrap(body));
}

void CommandServer::OnBody(const std::string& body) {
    Commands.push_back(body);
    // For "check_asset:x" the key is "check_asset"; a command without an entry throws. The
    // condition tests the optional, so an empty body is still sent.
    if (const auto answer = Answers.at(Split(body, ':').front())()) {
        Send(*answer);
    } else {
        Peer.Connections.back().Close();
    }
}

std::string MessageServer::Payload(std::string_view message) {
    const std::string name = Words(message).at(0);
    Msg::MsgType type{};
    if (!Msg::MsgType_Parse("The" + name, &type)) {
        throw std::runtime_error("There is no message " + name);
    }
    const auto filled = MsgTypes::Create(type);
    // The fields are what follows the name by length, so the text must begin with the name,
    // without a space before it.
    if (!google::protobuf::TextFormat::ParseFromString(std::string(message.substr(name.size())), filled.get())) {
        throw std::runtime_error("Cannot read " + std::string(message));
    }
    return Common::PackMsg(*filled, type);
}

std::string MessageServer::Fields(const google::protobuf::Message& message) {
    std::string text = message.ShortDebugString();
    // The order matters little, but the text inside string values changes too. `name: "Ann" item {
    // id: 3 }` becomes `name:'Ann' item{id:3}`.
    for (const auto& [from, to] : {std::pair{": ", ":"}, {"\"", "'"}, {" { ", "{"}, {" }", "}"}}) {
        text = ReplaceAll(text, from, to);
    }
    return text;
}

void MessageServer::Answer(std::string_view message) {
    const std::string payload = Payload(message);
    // The key is the type of the answer, not of the request, and a later answer of the same type
    // replaces this one.
    Answers[Common::UnpackMsgType(payload)] = payload;
}

void MessageServer::OnBody(const std::string& body) {
    const Msg::MsgType type = Common::UnpackMsgType(body);
    if (type == Msg::ThePing) {
        // `ping` is a copy, so the recorded ping keeps its time2 of 0 when the reply sets it to 1.
        // A ping that arrives with another time2 is recorded but not answered.
        Msg::Ping ping = Pings.emplace_back(Common::UnpackMsg<Msg::Ping>(body));
        if (ping.time2() == 0 && !Withheld.contains(type)) {
            ping.set_time2(1);
            Send(Common::PackMsg(ping));
        }
        return;
    }
    const auto request = MsgTypes::Create(type);
    Common::UnpackMsg(body, *request);
    // A message without fields would leave a space after its name, hence the trim. Recording comes
    // before the check for withheld answers, so a request left unanswered can still be seen.
    Requests.emplace_back(Trim(request->GetDescriptor()->name() + " " + Fields(*request)));

    const auto answer = type == Msg::TheReady ? Msg::TheBegin : MsgTypes::AnswerTo(type);
    if (answer && !Withheld.contains(*answer)) {
        Send(Answers.contains(*answer) ? Answers.at(*answer) : Common::PackMsg(*MsgTypes::Create(*answer), *answer));
    }
}
