#include "engine/core/Log.h"
#include "engine/core/files/Files.h"
#include "protocol/VoiceFrame.h"
#include "server/links/Network.h"
#include "server/links/Newcomers.h"
#include "server/update/PackShelf.h"
#include "server/voice/VoiceRelay.h"
#include "tests/server/ServerTest.h"
#include "tests/support/ExpectedError.h"

#include <regex>
#include <sys/resource.h>

namespace {

/// Links that the test keeps to itself: the server only hears them.
using Crowd = std::list<BareClient>;

constexpr size_t PerAddress = Server::Network::LinksPerAddress;

/// What the test program does with every logged line.
void FailOnErrors(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) {
        ExpectedError::Report(line);
    }
}

/// One of many addresses of this machine, so that a crowd stays below the limit of each.
std::string AddressOf(int index) {
    constexpr int Addresses = 40;
    return fmt::format("127.0.1.{}", index % Addresses + 1);
}

void SetFileLimit(rlim_t files) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min(files, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
}

class ServerLinks : public ServerTest {
protected:
    ServerLinks() {
        // Both ends of every link live in this process.
        SetFileLimit(RLIM_INFINITY);
        Log::Observe([this](LogLevel level, std::string_view line) {
            FailOnErrors(level, line);
            if (line.starts_with("Closed ")) {
                reports.emplace_back(line);
            }
        });
    }

    ~ServerLinks() override {
        Log::Observe(FailOnErrors);
        SetFileLimit(RLIM_INFINITY);
    }

    /// Starts the server afresh with the options as they stand, so that it reads the process's file limit again.
    void RestartAsSet() {
        const Server::ServerOptions kept = Options();
        server.reset();
        server.emplace(kept);
    }

    void RestartWithRoomFor(int waiting) {
        Options().MaxWaitingLinks = waiting;
        RestartAsSet();
    }

    /// Opens links that send nothing, each from the address that `from` gives for its number.
    void Open(Crowd& crowd, int port, int count, const std::function<std::string(int)>& from = AddressOf) {
        for (int index = 0; index < count; ++index) {
            crowd.emplace_back(port, [] {}, from(index));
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

    /// The totals of what the server has reported closing before they began their work: those that were late, and
    /// those that made room.
    std::pair<int, int> ReportedWaiting() const {
        return Totals(R"(Closed (\d+) links that had not logged in .* and (\d+) more)");
    }

    /// The same of those at work: those that were silent for too long, and those that made room beside them.
    std::pair<int, int> ReportedAtWork() const {
        return Totals(R"(Closed (\d+) links that had been silent .* and (\d+) more)");
    }

    std::pair<int, int> Totals(const char* pattern) const {
        const std::regex counts(pattern);
        std::pair<int, int> total;
        for (const std::string& line : reports) {
            std::smatch match;
            if (std::regex_search(line, match, counts)) {
                total.first += std::stoi(match[1]);
                total.second += std::stoi(match[2]);
            }
        }
        return total;
    }

    /// Opens one link of each kind from an address: each does its port's cheapest work and then says nothing more, but
    /// for the one in the login queue, which asks again when told to.
    void FloodOnce(const std::string& from, int number) {
        const auto pump = [this] { server->Pump(); };
        flood.emplace_back(Options().UpdatePort, pump, from).AskText("check_alive:126");
        BareClient& voice = flood.emplace_back(Options().VoicePort, pump, from);
        const std::string room = fmt::format("flood{}", number / Server::VoiceRelay::MaxMembersPerRoom);
        voice.SendBody(VoiceFrame{.What = VoiceFrame::Kind::Join, .Room = room}.Encode());
        EXPECT_EQ(VoiceFrame::Decode(voice.Await([](std::string_view) { return true; }))->What,
                  VoiceFrame::Kind::Joined);
        EXPECT_EQ(flood.emplace_back(Options().PayPort, pump, from).AskText("settle:x"), "0");
        const auto guest =
            Make<Msg::ChannelLoginR>("channelType: 'GUEST' channelToken: 'flood{0}' accessToken: '{0}'", number);
        EXPECT_TRUE(flood.emplace_back(Options().MainPort, pump, from).Ask(guest).success());
        queued.emplace_back(Options().MainPort, pump, from).Ask(Msg::QueuingR());
    }

    /// Floods for a while, on the clock, and gives up the links that the server has closed, as another machine would.
    void Flood(const std::string& from, int perKind) {
        constexpr int Rounds = 4;
        constexpr int ReapEvery = 50;
        for (int round = 0; round < Rounds; ++round) {
            for (int index = 0; index < perKind / Rounds; ++index) {
                FloodOnce(from, floodNumber++);
                if (index % ReapEvery == 0) {
                    std::erase_if(flood, [](BareClient& link) { return link.WasClosed(); });
                    std::erase_if(queued, [](BareClient& link) { return link.WasClosed(); });
                }
            }
            for (BareClient& link : queued) {
                link.Send(Msg::QueuingR());
            }
            RunFor(10);
        }
    }

    std::vector<std::string> reports;
    Crowd flood;
    Crowd queued;
    int floodNumber = 0;
};

TEST_F(ServerLinks, ThatNeverBeginAreClosedAfterFifteenSecondsOnEveryPortWhileAPlayerPlays) {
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
        BareClient& pinger = *pingers.emplace_back(&Connect(Options().MainPort, AddressOf(index)));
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
    EXPECT_EQ(ReportedWaiting(), std::pair(5 * SilentPerPort + Pingers, 0));

    RunFor(30);
    EXPECT_EQ(ahab.Record().id(), ahab.Id);
    EXPECT_FALSE(ahab.Main->WasClosed());
}

TEST_F(ServerLinks, OfOneAddressLeaveRoomForPlayersOfItAndOfOthersOnAServerWithFewFiles) {
    constexpr rlim_t Files = 2048;
    constexpr int PerKind = 2000;
    constexpr int LinksOfAPlayer = 2;
    SetFileLimit(Files);
    Options().MatchWaitSeconds = 5;
    RestartAsSet();
    Flood("127.0.0.1", PerKind);

    Sailor ahab = LogIn("Ahab", "127.0.0.1");
    Sailor bildad = LogIn("Bildad", "127.0.0.2");
    pinging.push_back(ahab.Main);
    pinging.push_back(bildad.Main);
    StartBattle(Server::Mode::Deathmatch, {&ahab, &bildad});
    Flood("127.0.0.1", PerKind / 4);
    EXPECT_LE(server->Links().Traffic().size(), PerAddress + 2 * LinksOfAPlayer);
    for (const Sailor* sailor : {&ahab, &bildad}) {
        sailor->Battle->Take<Msg::Ping>();
    }
    RunFor(5);
    for (const Sailor* sailor : {&ahab, &bildad}) {
        EXPECT_GE(sailor->Battle->Take<Msg::Ping>().size(), 4u);
    }
    server->Battles().RoomOf(ahab.Id)->Finish(1);
    for (const Sailor* sailor : {&ahab, &bildad}) {
        EXPECT_EQ(sailor->Main->Await<Msg::GameOver>().records_size(), 10);
        EXPECT_FALSE(sailor->Battle->WasClosed());
    }

    RunFor(60);
    const int expected = 5 * (PerKind + PerKind / 4) - static_cast<int>(PerAddress);
    EXPECT_GE(ReportedAtWork().second + ReportedWaiting().first, expected);
    EXPECT_TRUE(std::ranges::any_of(
        reports, [](const std::string& line) { return line.find("from 127.0.0.1") != std::string::npos; }));
}

TEST_F(ServerLinks, AtWorkStayAsLongAsTheirClientsNeedThem) {
    const Server::PackShelf shelf(folder.Path());
    for (const char* script : {"print(1)", "print(2)"}) {
        Files::Write(folder / "source/lua/menu1.lua", script);
        shelf.AddDataPack(folder / "source", "1.2.0");
    }
    const auto join = [](const char* room) {
        return VoiceFrame{.What = VoiceFrame::Kind::Join, .Room = room}.Encode();
    };

    BareClient& alive = Connect(Options().UpdatePort);
    EXPECT_EQ(alive.AskText("check_alive:126"), std::string(1, '\1'));
    BareClient& unpacking = Connect(Options().UpdatePort);
    EXPECT_GT(unpacking.AskText("check_version:Android:120:0").size(), 1u);
    BareClient& pay = Connect(Options().PayPort);
    EXPECT_EQ(pay.AskText("settle:player=1&order=none"), "0");
    BareClient& left = Connect(Options().VoicePort);
    left.SendBody(join("crew"));
    left.Await([](std::string_view) { return true; });
    left.SendBody(VoiceFrame{.What = VoiceFrame::Kind::Quit, .Room = "crew"}.Encode());
    BareClient& listener = Connect(Options().VoicePort);
    listener.SendBody(join("battle"));
    listener.Await([](std::string_view) { return true; });

    // A host of this machine that waits for a battle to drive, pinging meanwhile.
    BareClient& host = Connect(Options().BattlePort);
    host.Send(Msg::AIHR());
    pinging.push_back(&host);
    // A battle link that has sent a Ready which no battle expects is not at work.
    BareClient& stray = Connect(Options().BattlePort);
    stray.Send(Make<Msg::Ready>("playerID: 7"));
    EXPECT_FALSE(stray.Await<Msg::Begin>().ok());
    pinging.push_back(&stray);

    const Sailor quiet = LogIn("Ishmael");
    const Sailor pinger = LogIn("Queequeg");
    pinging.push_back(pinger.Main);

    RunFor(5);
    for (BareClient* link : {&alive, &pay, &left}) {
        EXPECT_FALSE(link->WasClosed());
    }
    RunFor(1);
    for (BareClient* link : {&alive, &pay, &left}) {
        EXPECT_TRUE(link->WasClosed());
    }

    // An unpacking as slow as can be, and then the next pack on the same link.
    RunFor(120);
    EXPECT_GT(unpacking.AskText("check_version:Android:120:1").size(), 1u);
    RunFor(120);
    EXPECT_EQ(unpacking.AskText("check_version:Android:120:2").size(), 1u);
    EXPECT_TRUE(stray.WasClosed());

    RunFor(350);
    for (BareClient* link : {&listener, &host, quiet.Main, pinger.Main}) {
        EXPECT_FALSE(link->WasClosed());
    }
    EXPECT_TRUE(unpacking.WasClosed());
    // Ten minutes after its last word, a logged-in game is taken to have gone, as a phone keeps it in the background.
    RunFor(5);
    EXPECT_TRUE(quiet.Main->WasClosed());
    for (BareClient* link : {&listener, &host, pinger.Main}) {
        EXPECT_FALSE(link->WasClosed());
    }
    RunFor(60);
    EXPECT_EQ(ReportedAtWork(), std::pair(5, 0));
}

TEST_F(ServerLinks, ABattleLinkThatFallsSilentIsLostAndCountedWithTheOthers) {
    Sailor ann = LogIn("ann");
    Sailor bob = LogIn("bob");
    StartBattle(Server::Mode::KillRace, {&ann, &bob});
    // A host that is given a bot to drive, and then hangs.
    BareClient& host = Connect(Options().BattlePort);
    host.Send(Msg::AIHR());
    EXPECT_TRUE(host.Await<Msg::AIHA>().has_player());
    std::erase(pinging, bob.Battle);

    RunFor(14);
    EXPECT_FALSE(bob.Battle->WasClosed());
    EXPECT_FALSE(host.WasClosed());
    RunFor(2);
    EXPECT_TRUE(bob.Battle->WasClosed());
    EXPECT_TRUE(host.WasClosed());
    EXPECT_FALSE(ann.Battle->WasClosed());
    EXPECT_EQ(ann.Battle->Await<Msg::LostPlayer>().playerid(), bob.Id);
    RunFor(60);
    EXPECT_EQ(ReportedAtWork(), std::pair(2, 0));
}

TEST_F(ServerLinks, PastTheLimitMakeRoomForALoginOldestFirst) {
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
    EXPECT_EQ(ReportedWaiting(), std::pair(Room - 1, Silent - Room + 1));
    EXPECT_LE(reports.size(), 3u);
    EXPECT_FALSE(ishmael.Main->WasClosed());
}

TEST_F(ServerLinks, OfOneAddressPastItsLimitCloseFirstThoseThatNeitherPingNorListen) {
    const std::string household = "127.0.0.5";
    const Sailor ahab = LogIn("Ahab", household);
    pinging.push_back(ahab.Main);
    BareClient& listener = Connect(Options().VoicePort, household);
    listener.SendBody(VoiceFrame{.What = VoiceFrame::Kind::Join, .Room = "battle"}.Encode());
    listener.Await([](std::string_view) { return true; });
    BareClient& host = Connect(Options().BattlePort, household);
    host.Send(Msg::AIHR());
    pinging.push_back(&host);
    const Sailor quiet = LogIn("Ishmael", household);
    RunFor(1);

    // The quiet login goes first, then the newcomers among themselves, oldest first; the host counts for nothing.
    Crowd crowd;
    Open(crowd, Options().UpdatePort, PerAddress, [&](int) { return household; });
    const Sailor stranger = LogIn("Starbuck");
    RunFor(1);
    EXPECT_TRUE(quiet.Main->WasClosed());
    EXPECT_EQ(CountClosed(crowd), 2);
    EXPECT_TRUE(crowd.front().WasClosed());
    for (BareClient* link : {ahab.Main, &listener, &host, stranger.Main}) {
        EXPECT_FALSE(link->WasClosed());
    }

    // Where all ping or listen, the listener goes first, and then the oldest, so that a player who comes can log in.
    Crowd pingers;
    for (size_t index = 0; index < PerAddress; ++index) {
        BareClient& pinger = pingers.emplace_back(Options().MainPort, [this] { server->Pump(); }, household);
        pinger.Send(Msg::Ping());
        pinger.Await<Msg::Ping>();
    }
    EXPECT_TRUE(ahab.Main->WasClosed());
    EXPECT_TRUE(listener.WasClosed());
    const Sailor late = LogIn("Flask", household);
    EXPECT_EQ(late.Record().id(), late.Id);
    EXPECT_FALSE(host.WasClosed());
    EXPECT_FALSE(stranger.Main->WasClosed());
    std::erase_if(pinging, [](BareClient* link) { return link->WasClosed(); });

    RunFor(60);
    EXPECT_EQ(ReportedAtWork(), std::pair(0, static_cast<int>(PerAddress) + 4));
    EXPECT_TRUE(std::ranges::any_of(
        reports, [&](const std::string& line) { return line.find(household) != std::string::npos; }));
}

TEST_F(ServerLinks, ALoginThatWaitsInTheQueueIsGivenItsWaitOnce) {
    Options().QueueSeconds = 30;
    BareClient& patient = Connect(Options().MainPort);
    EXPECT_EQ(patient.Ask(Msg::QueuingR()).second(), 30);
    // Asking again every 10 s earns no more.
    BareClient& asking = Connect(Options().MainPort);
    for (const int left : {30, 20, 10, 0}) {
        EXPECT_EQ(asking.Ask(Msg::QueuingR()).second(), left);
        RunFor(10);
    }
    EXPECT_EQ(asking.Ask(Msg::QueuingR()).second(), 0);
    RunFor(4);
    EXPECT_FALSE(patient.WasClosed());
    EXPECT_FALSE(asking.WasClosed());
    RunFor(2);
    EXPECT_TRUE(patient.WasClosed());
    EXPECT_TRUE(asking.WasClosed());
}

TEST_F(ServerLinks, AGameThatTapsLateAfterItsWaitLogsInOnTheSameLink) {
    // docs/server.md: a link whose wait is over is kept for five minutes while it pings.
    constexpr double KeptAfterWait = 5 * 60;
    Options().QueueSeconds = 30;
    BareClient& game = Connect(Options().MainPort);
    pinging.push_back(&game);
    BareClient& idle = Connect(Options().MainPort);
    pinging.push_back(&idle);
    for (BareClient* link : {&game, &idle}) {
        EXPECT_EQ(link->Ask(Msg::QueuingR()).second(), 30);
    }

    RunFor(30 + 20);
    EXPECT_EQ(game.Ask(Msg::QueuingR()).second(), 0);
    const auto login = Make<Msg::ChannelLoginR>("channelType: 'GUEST' channelToken: 'Pip' accessToken: 'Pip!'");
    EXPECT_TRUE(game.Ask(login).success());

    RunFor(KeptAfterWait - 20 - 1);
    EXPECT_FALSE(idle.WasClosed());
    RunFor(Server::Newcomers::SecondsToEngage + 2);
    EXPECT_TRUE(idle.WasClosed());
    EXPECT_FALSE(game.WasClosed());
}

} // namespace
