#include "engine/core/Log.h"
#include "protocol/VoiceFrame.h"
#include "tests/server/ServerTest.h"
#include "tests/support/ExpectedError.h"

#include <regex>
#include <sys/resource.h>

namespace {

/// Links that the test keeps to itself: the server only hears them.
using Crowd = std::list<BareClient>;

/// What the test program does with every logged line.
void FailOnErrors(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) {
        ExpectedError::Report(line);
    }
}

class WaitingLinks : public ServerTest {
protected:
    WaitingLinks() {
        // Both ends of every link live in this process.
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        Log::Observe([this](LogLevel level, std::string_view line) {
            FailOnErrors(level, line);
            if (line.starts_with("Closed ")) {
                reports.emplace_back(line);
            }
        });
    }

    ~WaitingLinks() override { Log::Observe(FailOnErrors); }

    void RestartWithRoomFor(int waiting) {
        Options().MaxWaitingLinks = waiting;
        const Server::ServerOptions kept = Options();
        server.reset();
        server.emplace(kept);
    }

    /// Opens links that send nothing.
    static void Open(Crowd& crowd, int port, int count) {
        for (int index = 0; index < count; ++index) {
            crowd.emplace_back(port, [] {});
        }
    }

    /// Lets the server take in the links that are on their way, on the clock's present second.
    void PumpUntil(const std::function<bool()>& done) {
        constexpr int Polls = 10000;
        for (int poll = 0; poll < Polls && !done(); ++poll) {
            server->Pump(0.001);
        }
        ASSERT_TRUE(done());
    }

    static int CountClosed(Crowd& crowd) {
        return static_cast<int>(std::ranges::count_if(crowd, [](BareClient& client) { return client.WasClosed(); }));
    }
    static int CountClosed(const std::vector<BareClient*>& clients) {
        return static_cast<int>(std::ranges::count_if(clients, [](BareClient* client) { return client->WasClosed(); }));
    }

    /// The totals of what the server has reported closing: those that were late, and those that made room.
    std::pair<int, int> Reported() const {
        const std::regex counts(R"(Closed (\d+) links .* and (\d+) more)");
        std::pair<int, int> total;
        for (const std::string& line : reports) {
            std::smatch match;
            EXPECT_TRUE(std::regex_search(line, match, counts)) << line;
            total.first += std::stoi(match[1]);
            total.second += std::stoi(match[2]);
        }
        return total;
    }

    std::vector<std::string> reports;
};

TEST_F(WaitingLinks, ThatNeverBeginAreClosedAfterFifteenSecondsOnEveryPortWhileAPlayerPlays) {
    constexpr int SilentPerPort = 200;
    constexpr int Pingers = 100;
    RestartWithRoomFor(10'000);
    Crowd silent;
    for (const int port :
         {Options().UpdatePort, Options().MainPort, Options().BattlePort, Options().VoicePort, Options().PayPort}) {
        Open(silent, port, SilentPerPort);
    }
    std::vector<BareClient*> pingers;
    for (int index = 0; index < Pingers; ++index) {
        BareClient& pinger = *pingers.emplace_back(&Connect(Options().MainPort));
        pinger.Send(Msg::Ping());
        pinger.Await<Msg::Ping>();
        // Half of them go on pinging, as a client in the login scene does.
        if (index % 2 == 0) {
            pinging.push_back(&pinger);
        }
    }
    constexpr size_t Everyone = 5 * SilentPerPort + Pingers;
    PumpUntil([&] { return server->Links().Waiting() == Everyone; });
    ASSERT_EQ(server->Links().Waiting(), Everyone);

    RunFor(7);
    const Sailor ahab = LogIn("Ahab");
    RunFor(7.5);
    EXPECT_EQ(CountClosed(silent) + CountClosed(pingers), 0);
    EXPECT_EQ(ahab.Record().id(), ahab.Id);

    RunFor(1);
    EXPECT_EQ(CountClosed(silent), 5 * SilentPerPort);
    EXPECT_EQ(CountClosed(pingers), Pingers);
    EXPECT_EQ(server->Links().Waiting(), 0u);
    EXPECT_EQ(Reported(), std::pair(5 * SilentPerPort + Pingers, 0));

    RunFor(30);
    EXPECT_EQ(ahab.Record().id(), ahab.Id);
    EXPECT_FALSE(ahab.Main->WasClosed());
}

TEST_F(WaitingLinks, StayOnceTheyHaveBegunTheirWork) {
    BareClient& update = Connect(Options().UpdatePort);
    EXPECT_EQ(update.AskText("check_alive:126"), std::string(1, '\1'));

    BareClient& voice = Connect(Options().VoicePort);
    voice.SendBody(VoiceFrame{.What = VoiceFrame::Kind::Join, .Room = "crew"}.Encode());
    voice.Await([](std::string_view) { return true; });
    voice.SendBody(VoiceFrame{.What = VoiceFrame::Kind::Quit, .Room = "crew"}.Encode());

    BareClient& pay = Connect(Options().PayPort);
    EXPECT_EQ(pay.AskText("settle:player=1&order=none"), "0");

    // A host of this machine that waits for a battle to drive, pinging meanwhile.
    BareClient& host = Connect(Options().BattlePort);
    host.Send(Msg::AIHR());
    pinging.push_back(&host);

    // A battle link that has sent a Ready which no battle expects is not at work.
    BareClient& stray = Connect(Options().BattlePort);
    stray.Send(Make<Msg::Ready>("playerID: 7"));
    EXPECT_FALSE(stray.Await<Msg::Begin>().ok());
    pinging.push_back(&stray);

    RunFor(40);
    for (BareClient* client : {&update, &voice, &pay, &host}) {
        EXPECT_FALSE(client->WasClosed());
    }
    EXPECT_TRUE(stray.WasClosed());
}

TEST_F(WaitingLinks, PastTheLimitMakeRoomForALoginOldestFirst) {
    constexpr int Room = 50;
    constexpr int Silent = 120;
    RestartWithRoomFor(Room);
    Crowd older;
    Open(older, Options().MainPort, Silent / 2);
    PumpUntil([&] { return CountClosed(older) == Silent / 2 - Room; });
    Crowd newer;
    Open(newer, Options().BattlePort, Silent / 2);
    // The newer links push out every older one, and then the oldest of their own.
    constexpr int NewerPushedOut = Silent - Room - Silent / 2;
    PumpUntil([&] { return CountClosed(older) == Silent / 2 && CountClosed(newer) == NewerPushedOut; });
    EXPECT_EQ(server->Links().Waiting(), size_t{Room});

    const Sailor ishmael = LogIn("Ishmael");
    EXPECT_EQ(ishmael.Record().id(), ishmael.Id);
    EXPECT_EQ(server->Links().Waiting(), size_t{Room - 1});
    EXPECT_EQ(CountClosed(newer), NewerPushedOut + 1);

    RunFor(61);
    EXPECT_EQ(CountClosed(newer), Silent / 2);
    EXPECT_EQ(Reported(), std::pair(Room - 1, Silent - Room + 1));
    EXPECT_LE(reports.size(), 3u);
    EXPECT_FALSE(ishmael.Main->WasClosed());
}

TEST_F(WaitingLinks, ALoginThatWaitsInTheQueueIsGivenItsWait) {
    Options().QueueSeconds = 30;
    BareClient& queued = Connect(Options().MainPort);
    EXPECT_EQ(queued.Ask(Msg::QueuingR()).second(), 30);
    RunFor(44);
    EXPECT_FALSE(queued.WasClosed());
    RunFor(2);
    EXPECT_TRUE(queued.WasClosed());
}

} // namespace
