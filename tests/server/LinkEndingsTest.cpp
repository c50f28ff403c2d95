// How links end: a client that says its last and goes together, a phone that reads a pack slowly for a minute and
// more, and a link cut for a fault while answers to it wait to be written.

#include "engine/core/Log.h"
#include "engine/core/files/Files.h"
#include "engine/core/time/Clock.h"
#include "protocol/VoiceFrame.h"
#include "server/links/Network.h"
#include "server/pay/PayDesk.h"
#include "server/records/FriendRecords.h"
#include "tests/server/ServerTest.h"
#include "tests/server/SlowReader.h"
#include "tests/support/ExpectedError.h"

namespace {

using WallClock = std::chrono::steady_clock;

class LinkEndings : public ServerTest {
protected:
    /// Pumps the server in real time, its clock following, until `done` or `most` seconds have passed. False if the
    /// time ran out.
    bool PumpInRealTime(double most, const std::function<bool()>& done) {
        const auto start = WallClock::now();
        auto last = start;
        while (!done()) {
            const auto now = WallClock::now();
            if (now - start > std::chrono::duration<double>(most)) {
                return false;
            }
            Clock::Advance(std::chrono::duration<double>(now - last).count());
            last = now;
            server->Pump(0.002);
        }
        return true;
    }

    /// Whether the server holds the client's link, by the port that its end had while open.
    bool HoldsLinkOf(const BareClient& client, int clientPort) {
        const auto traffic = server->Links().Traffic();
        return std::ranges::any_of(
            traffic, [&](const auto& link) { return IsEndOf(link, client.From(), clientPort, client.ServerPort()); });
    }

    static void ReportErrorsOnly() {
        Log::Observe([](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) {
                ExpectedError::Report(line);
            }
        });
    }

    void WritePack(size_t size) {
        Files::Write(folder / "packs/assets.pack", std::string(size, 'p'));
        Files::Write(folder / "packs/assets.date", "20200101000000");
    }
};

/// A port, and the last message that a client of it sends before it goes.
struct LastWord {
    std::string Port;
    std::function<int(Server::ServerOptions&)> Number;
    std::string Body;
};

TEST_F(LinkEndings, AClientThatSendsItsLastAndItsEndTogetherIsClosedWithinASecondOnEveryPort) {
    // Each last word is one that its port takes, so that only the end of the link can close it.
    std::vector<std::string> warnings;
    Log::Observe([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    const std::vector<LastWord> words = {
        {"update", [](auto& options) { return options.UpdatePort; }, "check_alive:126"},
        {"pay", [](auto& options) { return options.PayPort; },
         std::string(Server::PayDesk::SettleCommand) + "player=1&order=none"},
        // In a room, which nothing closes for silence.
        {"voice", [](auto& options) { return options.VoicePort; },
         VoiceFrame{.What = VoiceFrame::Kind::Join, .Room = "crew"}.Encode()},
        {"battle", [](auto& options) { return options.BattlePort; }, Common::PackMsg(Msg::Ping())},
    };
    for (const LastWord& word : words) {
        BareClient& client = Connect(word.Number(Options()));
        const int clientPort = client.LocalPort();
        ASSERT_TRUE(PumpInRealTime(5, [&] { return HoldsLinkOf(client, clientPort); }))
            << word.Port << " link not taken in";
        client.SendLast(Framing::Wrap(word.Body));
        EXPECT_TRUE(PumpInRealTime(1, [&] { return !HoldsLinkOf(client, clientPort) && client.HasEnded(); }))
            << word.Port;
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    ReportErrorsOnly();
}

TEST_F(LinkEndings, APlayerWhoseGameSendsItsLastPingAndGoesIsShownOfflineToHisFriendWithinASecond) {
    const Sailor ahab = LogIn("Ahab");
    const Sailor ishmael = LogIn("Ishmael", "127.0.0.3");
    Server::FriendRecords::Befriend(server->Records(), ahab.Id, ishmael.Id);
    const auto stateOfFriend = [&] { return ishmael.Main->Ask<Msg::GetFriendsListR>().friends(0).state(); };
    ASSERT_EQ(stateOfFriend(), 0) << "online";

    ahab.Main->SendLast(Framing::Wrap(Common::PackMsg(Msg::Ping())));
    EXPECT_TRUE(PumpInRealTime(1, [&] { return ahab.Main->HasEnded(); }));
    EXPECT_NE(stateOfFriend(), 0);
}

TEST_F(LinkEndings, AnAssetPackReadSlowlyInRealTimeThroughASmallWindowArrivesWhole) {
    // More than the kernels' buffers hold, so that its last bytes leave the server only after a minute and more.
    constexpr size_t PackSize = size_t{4} << 20;
    constexpr double BytesASecond = 48 << 10;
    WritePack(PackSize);
    SlowReader phone(Options().UpdatePort);
    phone.Send("check_asset:Android:126:2018");
    const size_t whole = Framing::HeaderSize + PackSize;
    const auto start = WallClock::now();
    bool isOpen = true;
    PumpInRealTime(300, [&] {
        const double seconds = std::chrono::duration<double>(WallClock::now() - start).count();
        const auto due = static_cast<size_t>(seconds * BytesASecond);
        if (phone.Received() < due) {
            isOpen = phone.Read(due - phone.Received());
        }
        return !isOpen || phone.Received() >= whole;
    });
    EXPECT_EQ(phone.Received(), whole);
    EXPECT_TRUE(isOpen);
}

TEST_F(LinkEndings, ALinkCutForAFaultWhileItsAnswersWaitIsGoneWithinItsBoundAndCountsInItsAddressUntilThen) {
    // Far more than the kernels take, which a client that reads nothing leaves waiting on the server.
    WritePack(size_t{16} << 20);
    std::vector<std::string> faults;
    Log::Observe([&](LogLevel, std::string_view line) { faults.emplace_back(line); });
    const std::string from = "127.0.0.9";
    BareClient& faulty = Connect(Options().UpdatePort, from);
    faulty.SendBytes(Framing::Wrap("check_asset:Android:126:2018") + Framing::Wrap("no_such_command"));
    const int faultyPort = faulty.LocalPort();
    ASSERT_TRUE(PumpInRealTime(5, [&] {
        return std::ranges::any_of(faults, [](const auto& line) { return line.find("unknown update") != line.npos; });
    }));
    ASSERT_TRUE(HoldsLinkOf(faulty, faultyPort)) << "what it was sent is still being written";

    // The closing link and the others make the address's whole count: one more closes one of the others.
    std::list<BareClient> others;
    for (size_t link = 1; link < Server::Network::LinksPerAddress; ++link) {
        others.emplace_back(Options().UpdatePort, [] {}, from);
    }
    for (int pump = 0; pump < 100; ++pump) {
        server->Pump();
    }
    EXPECT_FALSE(std::ranges::any_of(others, [](BareClient& other) { return other.HasEnded(); }));
    others.emplace_back(Options().UpdatePort, [] {}, from);
    for (int pump = 0; pump < 100; ++pump) {
        server->Pump();
    }
    EXPECT_EQ(std::ranges::count_if(others, [](BareClient& other) { return other.HasEnded(); }), 1);

    Clock::Advance(Server::Network::SecondsToClose + 0.5);
    for (int pump = 0; pump < 10; ++pump) {
        server->Pump();
    }
    EXPECT_FALSE(HoldsLinkOf(faulty, faultyPort));
    ReportErrorsOnly();
}

} // namespace
