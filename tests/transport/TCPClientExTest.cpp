/*
 * Drives a TCPClientEx against a LoopbackPeer over real sockets and checks what its callbacks
 * report, and in what order. The callbacks write to one list of events: "up" or "failed" for a
 * connect, "down" for a lost link, and the body of each frame. Until keeps both ends going on the
 * test's own thread, pumping the peer and updating the client until a condition holds. The last
 * test instead has two threads fill a ConcurrentList while a third empties it.
 */
#include "net/transport/TCPClientEx.h"
#include "protocol/Framing.h"
#include "tests/support/LoopbackPeer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class Transport : public testing::Test {
protected:
    // The callbacks are set before the connect begins, so that no result is missed. A body of
    // "throw" makes the handler fail before it records anything.
    void Begin() {
        client->OnResult = [this](bool success) { events.push_back(success ? "up" : "failed"); };
        client->OnDisconnected = [this] { events.push_back("down"); };
        client->OnMsgReceived = [this](std::string_view body) {
            if (body == "throw") {
                throw std::runtime_error("a handler's fault");
            }
            events.emplace_back(body);
        };
        client->BeginConnect({"127.0.0.1"}, peer.Port());
    }

    // Waits for both the client's result and the peer's accept, as either may come first. The
    // result is then cleared, so that a test sees only what follows it.
    LoopbackPeer::Connection& Connect() {
        Begin();
        Until([this] { return !events.empty() && !peer.Connections.empty(); });
        events.clear();
        return peer.Connections.back();
    }

    void Until(const std::function<bool()>& condition) {
        // Turns a wait that would hang into a failed test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error("It never happened");
            }
            peer.Pump();
            // The destruction test goes on pumping the peer after its client is gone.
            if (client) {
                client->Update();
            }
            std::this_thread::yield();
        }
    }

    void UntilEvents(size_t count) {
        Until([&] { return events.size() >= count; });
    }

    LoopbackPeer peer;
    std::unique_ptr<TCPClientEx> client = std::make_unique<TCPClientEx>();
    std::vector<std::string> events;
};

TEST_F(Transport, JoinedFramesArriveInOrderAndAThrowCostsOnlyOne) {
    // Four frames make three events: the second is lost to the throw, while the empty body still
    // counts as a frame.
    Connect().Write(Framing::Wrap("one") + Framing::Wrap("throw") + Framing::Wrap("") + Framing::Wrap("four"));
    UntilEvents(3);
    EXPECT_THAT(events, ElementsAre("one", "", "four"));
}

TEST_F(Transport, ASplitFrameArrivesWholeAndShowsItsProgress) {
    LoopbackPeer::Connection& far = Connect();
    const std::string body(70'000, 'x');
    const std::string frame = Framing::Wrap(body);
    far.Write(frame.substr(0, 3));
    // Waiting until the 3 bytes are in keeps them from being joined with the next piece, so the
    // frame really is split this early.
    Until([&] { return client->CurrentTraffic().BytesReceived == 3; });
    far.Write(frame.substr(3, 35'003));
    // By now 3 + 35,003 = 35,006 bytes have come for a body of 70,000, which shows as 50 percent
    // and must not yet be an event.
    Until([&] { return client->Percent == 50; });
    EXPECT_TRUE(events.empty());
    far.Write(frame.substr(35'006));
    UntilEvents(1);
    EXPECT_THAT(events, ElementsAre(body));
    EXPECT_EQ(client->Percent, 0);
}

TEST_F(Transport, SendsInOrderMoreThanTheSocketHolds) {
    // This is not part of the expected bytes: what is sent before there is a link is dropped, not
    // kept for later.
    client->Send("before the link");
    LoopbackPeer::Connection& far = Connect();
    std::string expected;
    for (int frame = 0; frame < 2000; ++frame) {
        // Frame n is n bytes long and filled with the low byte of n, so a lost or misplaced frame
        // changes the result. The bodies alone add up to 1,999,000 bytes.
        const std::string body(frame, static_cast<char>(frame));
        client->Send(body);
        expected += Framing::Wrap(body);
    }
    Until([&] { return !TCPClientEx::AnyBusy() && far.BytesRead == client->CurrentTraffic().BytesSent; });
    // Compared inside EXPECT_TRUE, so that a failure does not print megabytes of text.
    EXPECT_TRUE(far.Inbox == expected);
}

TEST_F(Transport, ABadHeaderEndsTheLinkAfterWhatCameBeforeIt) {
    // The frame behind the broken bytes is whole, yet must not arrive, because the link ends at
    // the bad header.
    Connect().Write(Framing::Wrap("good") + "broken" + Framing::Wrap("lost"));
    UntilEvents(2);
    EXPECT_THAT(events, ElementsAre("good", "down"));
    EXPECT_FALSE(client->Connected());
}

TEST_F(Transport, ThePeersCloseEndsTheLinkAndWritingToItRaisesNoSignal) {
    Connect().Close();
    // Many writes, because the first ones after the peer's close may still succeed. A SIGPIPE from
    // a later one would end the test program.
    for (int frame = 0; frame < 200; ++frame) {
        client->Send(std::string(1000, 'x'));
        std::this_thread::yield();
    }
    UntilEvents(1);
    // The link is already down, so this must not add a second "down".
    client->Disconnect();
    client->Update();
    EXPECT_THAT(events, ElementsAre("down"));
}

TEST_F(Transport, ARefusedConnectionIsReported) {
    peer.StopListening();
    Begin();
    UntilEvents(1);
    EXPECT_THAT(events, ElementsAre("failed"));
}

TEST_F(Transport, ASecondConnectFailsAndLeavesTheLinkAlone) {
    LoopbackPeer::Connection& far = Connect();
    // The attempt reports "failed" through the same callback, and the frame sent afterwards shows
    // that the first link still works.
    client->BeginConnect({"127.0.0.1"}, peer.Port());
    far.Write(Framing::Wrap("still here"));
    UntilEvents(2);
    EXPECT_THAT(events, ElementsAre("failed", "still here"));
}

TEST_F(Transport, ACutShowsAtTheNextUpdateOnly) {
    Connect();
    client->Cut();
    EXPECT_TRUE(events.empty());
    client->Update();
    EXPECT_THAT(events, ElementsAre("down"));
}

TEST_F(Transport, DestructionClosesQuietlyEvenInMidWriteOrMidConnect) {
    LoopbackPeer::Connection& far = Connect();
    // 8 MiB in one go, so that the client is likely still writing when it is destroyed.
    client->Send(std::string(8 << 20, 'x'));
    client.reset();
    Until([&] { return !far.IsOpen(); });
    for (int attempt = 0; attempt < 50; ++attempt) {
        // Each new client replaces the one before it, which is destroyed right after it began to
        // connect.
        client = std::make_unique<TCPClientEx>();
        Begin();
    }
    EXPECT_TRUE(events.empty());
}

TEST(ConcurrentList, LosesNothingBetweenThreads) {
    constexpr int Each = 20'000;
    ConcurrentList<int> list;
    const auto add = [&list] {
        for (int item = 0; item < Each; ++item) {
            list.Add(item);
        }
    };
    size_t taken = 0;
    {
        const std::jthread first(add);
        const std::jthread second(add);
        // Stops once 20,000 items are taken, when the threads may still be adding. The end of the
        // block joins both, so the rest can then be counted: taken and left must make 40,000.
        while (taken < Each) {
            taken += list.TakeAll().size();
        }
    }
    EXPECT_EQ(taken + list.Count(), 2u * Each);
}

} // namespace
