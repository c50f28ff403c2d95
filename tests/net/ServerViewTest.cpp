#include "net/transport/TCPClientEx.h"
#include "server/links/Link.h"
#include "server/links/Network.h"
#include "tests/rig/server/ServerRig.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

/// Takes 30 ms of the server's time over each message, as a loaded machine may: a link that sends several at once
/// soon spends its share, and its later messages wait for their turns.
class SlowService : public Server::Service {
public:
    void OnBody(Server::Link& /*link*/, std::string_view /*body*/) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ++Handled;
    }

    size_t LargestBody() const override { return 64; }

    int Handled = 0;
};

} // namespace

TEST(ServerView, HoldsALinkBusyUntilTheServerHasHandledEveryMessageThatWaitsForItsTurn) {
    constexpr int Sent = 4;
    SlowService service;
    Server::Network network;
    ServerView view{.MainPort = network.Listen("127.0.0.1", 0, service)};
    TCPClientEx client;
    client.OnResult = [](bool) {};
    client.OnDisconnected = [] {};
    client.OnMsgReceived = [](std::string_view) {};
    const auto settle = [&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        do {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the link never settled";
            network.Poll(0);
            client.Update();
            view.Links = network.Traffic();
        } while (!client.Connected() || view.IsBusy());
    };

    client.BeginConnect({"127.0.0.1"}, view.MainPort);
    settle();
    for (int message = 0; message < Sent; ++message) {
        client.Send("ahoy");
    }
    settle();
    EXPECT_EQ(service.Handled, Sent);
}
