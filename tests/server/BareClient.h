#pragma once

#include "protocol/Common.h"
#include "protocol/Framing.h"

#include <atomic>
#include <functional>
#include <stdexcept>

/// A socket that speaks frames and nothing else, with everything that it has received.
class BareClient {
public:
    /// `pump` lets the server run while the client waits. The link comes from `from`, an address of this machine, and
    /// from `ownPort` of it, if set, which links from there to other ports of the server may share; the kernel may
    /// give such links one port by itself too.
    BareClient(int port, std::function<void()> pump, const std::string& from = "127.0.0.1", int ownPort = 0);
    ~BareClient();
    BareClient(const BareClient&) = delete;
    BareClient& operator=(const BareClient&) = delete;

    void SendBytes(std::string_view bytes);
    /// Sends the bytes and its end of the link together, as a client does that says its last and goes, without
    /// letting the server run between.
    void SendLast(std::string_view bytes);
    void SendBody(std::string_view body) { SendBytes(Framing::Wrap(body)); }
    template <class Message>
    void Send(const Message& message) {
        SendBody(Common::PackMsg(message));
    }

    /// Takes in what has arrived.
    void Receive();

    /// Removes and returns the first body that fits, waiting for it if need be. Throws if none comes.
    std::string Await(const std::function<bool(std::string_view)>& fits);
    std::string Await(Msg::MsgType type);
    template <class Message>
    Message Await() {
        return Common::UnpackMsg<Message>(Await(MsgTypeOf<Message>));
    }

    /// Whether a message of the kind comes, in the same wait as `Await`'s, rather than the link's end or the wait's.
    template <class Message>
    bool Arrives() {
        try {
            Await(MsgTypeOf<Message>);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    template <class Request>
    AnswerOf<Request> Ask(const Request& request = {}) {
        Send(request);
        return Await<AnswerOf<Request>>();
    }

    std::string AskText(std::string_view command);

    /// Removes and returns all messages of a kind that have arrived.
    template <class Message>
    std::vector<Message> Take() {
        std::vector<Message> taken;
        for (const std::string& body : Take(MsgTypeOf<Message>)) {
            taken.push_back(Common::UnpackMsg<Message>(body));
        }
        return taken;
    }
    std::vector<std::string> Take(Msg::MsgType type);

    bool WasClosed();
    /// Waits for the server to close the link, as long as for an answer, letting it run: on a loaded machine, what
    /// was sent, and the link's end, may take a while. False if it stays open.
    bool AwaitClosed();
    /// The same without letting the server run, which is cheap enough to ask of thousands of links.
    bool HasEnded();
    void Close();

    /// The port of this end, by which, with its address and the server's port, the server's traffic tells its link
    /// apart; 0 once closed.
    int LocalPort() const;
    const std::string& From() const { return from; }
    /// The server's port that it connected to.
    int ServerPort() const { return serverPort; }
    /// The port that its end had when this client closed it; 0 while open, or if the server closed it.
    int ClosedPort() const { return closedPort; }
    /// What it has handed to its socket.
    std::uint64_t BytesSent() const { return bytesSent; }
    /// Waits until the server's end, which lives in this process, has something to read: a loaded machine may hand
    /// over what was sent a while later. Without a server's end that has taken the link in, it does not wait.
    void AwaitDelivered() const;
    /// Waits at most that long for something to arrive, without taking it in or pumping the server.
    void AwaitReadable(std::chrono::milliseconds most) const;

private:
    void Settle();
    void Write(std::string_view bytes);

    int socket = -1;
    std::function<void()> pump;
    std::string from;
    int serverPort = 0;
    int closedPort = 0;
    /// A pinging thread may send while the test's own asks what was sent.
    std::atomic<std::uint64_t> bytesSent = 0;
    FrameReader reader;
    std::vector<std::string> inbox;
};
