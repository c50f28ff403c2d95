#include "engine/core/Log.h"
#include "engine/core/files/Files.h"
#include "protocol/VoiceFrame.h"
#include "server/battle/BattleServer.h"
#include "server/links/Network.h"
#include "server/links/Newcomers.h"
#include "server/lobby/MainServer.h"
#include "server/pay/PayDesk.h"
#include "server/update/PackShelf.h"
#include "server/update/UpdateServer.h"
#include "server/voice/VoiceRelay.h"
#include "tests/server/FileLimit.h"
#include "tests/server/ServerTest.h"
#include "tests/support/CountsInLines.h"
#include "tests/support/ExpectedError.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fcntl.h>
#include <ranges>
#include <regex>
#include <string_view>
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

/// `body`, a message, with a field that no message has after it, so that it takes exactly `size` bytes.
std::string PaddedTo(const std::string& body, size_t size) {
    constexpr char UnknownBytesField = '\x7A'; // field 15, length-delimited
    constexpr size_t MostLengthBytes = 3;
    for (size_t lengthBytes = 1; lengthBytes <= MostLengthBytes; ++lengthBytes) {
        const size_t padding = size - body.size() - 1 - lengthBytes;
        std::string length;
        for (size_t rest = padding; rest >= 0x80; rest >>= 7) {
            length += static_cast<char>(0x80 | (rest & 0x7F));
        }
        length += static_cast<char>(padding >> (7 * length.size()));
        if (length.size() == lengthBytes) {
            return body + UnknownBytesField + length + std::string(padding, 'x');
        }
    }
    throw std::logic_error("no padding makes the body that long");
}

/// One of many addresses of this machine, so that a crowd stays below the limit of each.
std::string AddressOf(int index) {
    constexpr int Addresses = 40;
    return fmt::format("127.0.1.{}", index % Addresses + 1);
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

    /// Starts the server afresh on a process that may open so many files, both ends of its links included.
    void RestartWithFiles(rlim_t files) {
        SetFileLimit(files);
        RestartAsSet();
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
        const std::vector<int> counts = CountsInLines(reports, std::regex(pattern));
        return {counts[0], counts[1]};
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
                    std::erase_if(flood, [](BareClient& link) { return link.HasEnded(); });
                    std::erase_if(queued, [](BareClient& link) { return link.HasEnded(); });
                }
            }
            for (BareClient& link : queued) {
                link.Send(Msg::QueuingR());
            }
            RunFor(10);
        }
    }

    /// Opens links from many addresses that each do one cheap thing and then only ping: join a voice room of its own,
    /// ping on the battle port, or ask there to host a battle. Those that the server closes are given up as they go.
    void FloodCheaply(int count) {
        constexpr int Addresses = 60;
        constexpr int PumpEvery = 4;
        for (int index = 0; index < count; ++index) {
            const std::string from = fmt::format("127.0.0.{}", index % Addresses + 2);
            switch (index % 3) {
            case 0:
                OpenCheap(Options().VoicePort, from)
                    .SendBody(VoiceFrame{.What = VoiceFrame::Kind::Join, .Room = fmt::format("own{}", index)}.Encode());
                break;
            case 1:
                pinging.push_back(&OpenCheap(Options().BattlePort, from));
                break;
            default:
                pinging.push_back(&OpenCheap(Options().BattlePort, from));
                pinging.back()->Send(Msg::AIHR());
            }
            if (index % PumpEvery == 0) {
                server->Pump();
                GiveUpClosedCheapLinks();
            }
        }
    }

    /// A link that only the server's pumps move on, so that thousands of them cost little.
    BareClient& OpenCheap(int port, const std::string& from) {
        constexpr int Tries = 100;
        for (int tried = 1;; ++tried) {
            try {
                return cheap.emplace_back(port, [] {}, from);
            } catch (const std::runtime_error&) {
                if (tried == Tries) {
                    throw;
                }
                // Both ends live in this process: the client's end may find no file before the server has made room,
                // and a server out of files tries again to take the links that wait for it only a moment later, on
                // the wall clock.
                server->Pump(0.01);
                GiveUpClosedCheapLinks();
            }
        }
    }

    void GiveUpClosedCheapLinks() {
        std::erase_if(pinging, [](BareClient* link) { return link->HasEnded(); });
        std::erase_if(cheap, [](BareClient& link) { return link.HasEnded(); });
    }

    static int TeamOf(const Sailor& sailor) {
        const auto& players = sailor.Begin.players();
        return std::ranges::find(players, sailor.Id, &Msg::PVPPlayer::id)->teamid();
    }

    /// Joins a voice room of his battle and one of his team, as the game does, and keeps the link.
    BareClient& JoinBattleVoice(const Sailor& sailor) {
        BareClient& voice = Connect(Options().VoicePort, sailor.Address);
        const std::string room = std::to_string(sailor.Begin.roomid());
        for (const std::string& name : {room, room + std::to_string(TeamOf(sailor))}) {
            voice.SendBody(VoiceFrame{.What = VoiceFrame::Kind::Join, .Room = name}.Encode());
            EXPECT_EQ(VoiceFrame::Decode(voice.Await([](std::string_view) { return true; }))->What,
                      VoiceFrame::Kind::Joined);
        }
        return voice;
    }

    /// Logs in a guest from each address, all at once, and has each ping once, as a game in the menu does.
    std::vector<BareClient*> LogInGuests(const std::vector<std::string>& from) {
        std::vector<BareClient*> guests;
        // One after another, as a link that has not yet logged in goes first when files run short: a loaded machine
        // would otherwise leave some of them waiting for their turns as the files run out.
        for (const std::string& address : from) {
            BareClient& guest = *guests.emplace_back(&Connect(Options().MainPort, address));
            const auto login = Make<Msg::ChannelLoginR>(
                "channelType: 'GUEST' channelToken: 'guest{0}' accessToken: '{0}'", ++floodNumber);
            EXPECT_TRUE(guest.Ask(login).success());
            guest.Send(Msg::Ping());
        }
        return guests;
    }

    /// Whether a line was logged that holds the text.
    bool WasReported(const std::string& text) const {
        return std::ranges::any_of(reports,
                                   [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::vector<std::string> reports;
    Crowd cheap;
    Crowd flood;
    Crowd queued;
    int floodNumber = 0;
};

TEST_F(ServerLinks, OfOneAddressAndPortToTwoPortsOfTheServerAreEachHeardAndHeldAsThemselves) {
    // The kernel, which picks a link's port for the place that it goes to, may give two such links one port by itself.
    const PortLease shared(1);
    const std::string from = "127.0.0.61";
    Crowd links;
    BareClient& main = links.emplace_back(Options().MainPort, [] {}, from, shared.Ports().front());
    BareClient& battle = links.emplace_back(Options().BattlePort, [] {}, from, shared.Ports().front());
    ASSERT_EQ(main.LocalPort(), battle.LocalPort());
    // The main link sends more than the battle link ever does, so that either's figures would pass for the other's.
    constexpr int MainPings = 5;
    for (int ping = 0; ping < MainPings; ++ping) {
        main.Send(Msg::Ping());
    }
    battle.Send(Msg::Ping());
    AwaitHeard({&main, &battle});

    battle.Send(Msg::Ping());
    ASSERT_LT(battle.BytesSent(), main.BytesSent());
    const std::string battleName =
        fmt::format("{}:{} on the server's port {}", from, battle.LocalPort(), Options().BattlePort);
    EXPECT_THAT(Unheard({&main, &battle}), testing::ElementsAre(testing::StartsWith(battleName)));
    AwaitHeard({&main, &battle});

    // Its client has yet to read that the server let it go.
    server->Links().Cut(Options().BattlePort);
    EXPECT_FALSE(Holds(battle));
    EXPECT_TRUE(Holds(main));
}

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
    Options().MatchWaitSeconds = 5;
    RestartWithFiles(Files);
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

TEST_F(ServerLinks, OfManyAddressesThatEachDoOneCheapThingLeaveRoomForPlayersAndTheHostOnAServerWithFewFiles) {
    constexpr rlim_t Files = 2048;
    constexpr int Cheap = 3000;
    constexpr int Crew = 10;
    Options().MatchWaitSeconds = 5;
    RestartWithFiles(Files);
    // The real host of this machine waits beside the fake ones.
    Sailor host{.Battle = &Connect(Options().BattlePort)};
    host.Battle->Send(Msg::AIHR());
    pinging.push_back(host.Battle);
    FloodCheaply(Cheap);
    RunFor(5);

    const auto began = std::chrono::steady_clock::now();
    Sailor pip = LogIn("Pip", "127.0.0.100");
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
    pinging.push_back(pip.Main);
    Options().Mode = static_cast<int>(Server::Mode::Deathmatch);
    pip.Main->Send(Msg::JoinMatchR());
    RunFor(pip.Main->Ask<Msg::SettingR>().matchsec() + 0.1);
    HostBattle(host, pip, Server::BattleServer::SecondsToReachEveryHost);

    // Ten players of one household keep every link through a battle, while links that only ping come and go beside.
    const std::string household = "127.0.0.101";
    std::vector<Sailor> crew;
    for (int index = 0; index < Crew; ++index) {
        crew.push_back(LogIn(fmt::format("Crew{}", index), household));
        pinging.push_back(crew.back().Main);
    }
    std::vector<Sailor*> sailors;
    for (Sailor& sailor : crew) {
        sailors.push_back(&sailor);
    }
    StartBattle(Server::Mode::Deathmatch, sailors);
    std::vector<BareClient*> kept;
    for (const Sailor& sailor : crew) {
        kept.insert(kept.end(), {sailor.Main, sailor.Battle, &JoinBattleVoice(sailor)});
    }
    constexpr int Rounds = 10;
    constexpr int PingersARound = 10;
    for (int round = 0; round < Rounds; ++round) {
        for (int index = 0; index < PingersARound; ++index) {
            BareClient& pinger = OpenCheap(Options().BattlePort, household);
            pinger.Send(Msg::Ping());
            pinging.push_back(&pinger);
        }
        // Some go of their own accord.
        pinging.back()->Close();
        RunFor(1);
        GiveUpClosedCheapLinks();
    }
    server->Battles().RoomOf(crew.front().Id)->Finish(1);
    for (const Sailor& sailor : crew) {
        EXPECT_EQ(sailor.Main->Await<Msg::GameOver>().records_size(), Crew);
    }
    EXPECT_EQ(CountClosed(kept), 0);
    EXPECT_FALSE(host.Battle->WasClosed());
    EXPECT_FALSE(pip.Battle->WasClosed());

    RunFor(60);
    EXPECT_TRUE(WasReported("to keep open files free"));
    EXPECT_TRUE(WasReported("to hold an address to"));
    EXPECT_TRUE(WasReported("headless hosts past the hosts' limit"));
}

TEST_F(ServerLinks, WhenLoggedInGuestsFillTheFilesANewcomerPushesOutOneOfTheAddressThatHoldsTheMost) {
    // Fewer than elsewhere, as each login costs more than a link that only pings.
    constexpr rlim_t Files = 1024;
    constexpr int Addresses = 25;
    RestartWithFiles(Files);
    const std::string crowded = "127.0.2.1";
    std::vector<BareClient*> ofCrowded = LogInGuests(std::vector(PerAddress - 4, crowded));
    Sailor ahab = LogIn("Ahab", crowded);
    Sailor bildad = LogIn("Bildad", crowded);
    pinging.push_back(ahab.Main);
    pinging.push_back(bildad.Main);
    StartBattle(Server::Mode::Deathmatch, {&ahab, &bildad});

    // The others fill the files until the server begins to make room.
    std::vector<BareClient*> others;
    std::vector<std::string> addresses;
    for (int index = 0; index < Addresses; ++index) {
        addresses.push_back(fmt::format("127.0.2.{}", index + 2));
    }
    const auto closedOf = [](const std::vector<BareClient*>& guests) {
        return std::ranges::count_if(guests, [](BareClient* guest) { return guest->HasEnded(); });
    };
    while (closedOf(ofCrowded) == 0) {
        std::ranges::copy(LogInGuests(addresses), std::back_inserter(others));
    }
    const auto before = closedOf(ofCrowded);
    EXPECT_EQ(closedOf(others), 0);

    const auto began = std::chrono::steady_clock::now();
    const Sailor newcomer = LogIn("Starbuck", "127.0.3.1");
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
    EXPECT_EQ(newcomer.Record().id(), newcomer.Id);
    EXPECT_EQ(closedOf(ofCrowded), before + 1);
    EXPECT_EQ(closedOf(others), 0);
    RunFor(1);
    for (const Sailor* sailor : {&ahab, &bildad}) {
        EXPECT_FALSE(sailor->Main->WasClosed());
        EXPECT_FALSE(sailor->Battle->WasClosed());
    }
    RunFor(60);
    EXPECT_TRUE(WasReported("to keep open files free"));
    EXPECT_TRUE(WasReported("from " + crowded));
}

// A listener in a battle's voice rooms needs his link while the battle runs, and no longer once it has ended.
TEST_F(ServerLinks, AVoiceLinkInTheRoomsOfAnEndedBattleGoesBeforeOneOfARunningBattleWhenFilesRunShort) {
    constexpr rlim_t Files = 512;
    constexpr int Addresses = 25;
    RestartWithFiles(Files);
    const std::string household = "127.0.4.1";
    // His is the older voice link, which would go first were their ranks the same.
    Sailor running = LogIn("Bildad", household);
    StartBattle(Server::Mode::Deathmatch, {&running});
    BareClient& runningVoice = JoinBattleVoice(running);
    Sailor ended = LogIn("Peleg", household);
    StartBattle(Server::Mode::Deathmatch, {&ended});
    BareClient& endedVoice = JoinBattleVoice(ended);
    server->Battles().RoomOf(ended.Id)->Finish(1);
    ended.Main->Await<Msg::GameOver>();
    RunFor(1);
    ASSERT_FALSE(endedVoice.HasEnded());

    std::vector<BareClient*> guests;
    for (int index = 0; !endedVoice.HasEnded() && !runningVoice.HasEnded(); ++index) {
        std::ranges::copy(LogInGuests({fmt::format("127.0.4.{}", index % Addresses + 2)}), std::back_inserter(guests));
        ASSERT_LT(guests.size(), Files) << "the files never ran short";
    }
    EXPECT_TRUE(endedVoice.HasEnded());
    EXPECT_FALSE(runningVoice.HasEnded());
    for (BareClient* guest : guests) {
        EXPECT_FALSE(guest->HasEnded());
    }
    EXPECT_FALSE(running.Main->HasEnded());
    EXPECT_FALSE(ended.Main->HasEnded());
    EXPECT_FALSE(running.Battle->HasEnded());
}

TEST_F(ServerLinks, HeadlessHostsAreHeldToTheirLimitAndOneThatDoesNotTakeItsBattleIsClosed) {
    std::vector<BareClient*> hosts;
    for (size_t index = 0; index <= Server::BattleServer::HostsAtOnce; ++index) {
        hosts.push_back(&Connect(Options().BattlePort, AddressOf(static_cast<int>(index))));
        hosts.back()->Send(Msg::AIHR());
        pinging.push_back(hosts.back());
    }
    RunFor(1);
    // The newest is refused, and none that waits makes way for it.
    EXPECT_TRUE(hosts.back()->AwaitClosed());
    EXPECT_EQ(CountClosed(hosts), 1);
    hosts.pop_back();
    pinging.pop_back();

    // The battle goes to the host that asked last and, while it stays untaken, to more of them, the first of which to
    // enter holds it.
    Sailor pip = LogIn("Pip");
    pinging.push_back(pip.Main);
    Options().MatchWaitSeconds = 1;
    pip.Main->Send(Msg::JoinMatchR());
    RunFor(pip.Main->Ask<Msg::SettingR>().matchsec() + 0.1);
    BareClient* idle = hosts.back();
    const auto offer = AwaitOffer(*idle, 0.2);
    BareClient* next = hosts.at(hosts.size() - 2);
    const auto second = AwaitOffer(*next, Server::BattleServer::SecondsToWidenOffer + 0.2);
    EXPECT_EQ(second.roomid(), offer.roomid());
    next->Send(Make<Msg::Ready>("playerID: {}", second.player().id()));
    EXPECT_TRUE(next->Await<Msg::Begin>().ok());
    idle->Send(Make<Msg::Ready>("playerID: {}", offer.player().id()));
    EXPECT_FALSE(idle->Await<Msg::Begin>().ok());
    RunFor(Server::BattleServer::SecondsToTakeBattle + 1);
    EXPECT_TRUE(idle->AwaitClosed());
    EXPECT_FALSE(next->WasClosed());
    EXPECT_EQ(CountClosed(hosts), 1);
    std::erase(pinging, idle);

    RunFor(60);
    EXPECT_TRUE(WasReported("Closed 1 headless hosts past the hosts' limit"));
    EXPECT_TRUE(WasReported("and 1 that did not take the battle"));
}

class ServerLinksCounting : public ServerLinks, public testing::WithParamInterface<Server::FileCount> {};

TEST_P(ServerLinksCounting, WhenNoFileIsLeftTheServerGivesUpItsSparesToTakeANewLinkAndClosesAnotherForIt) {
    constexpr rlim_t Files = 256;
    constexpr int Silent = 10;
    constexpr size_t FilesLetGo = 6;
    Options().OpenFiles = GetParam();
    RestartWithFiles(Files);
    Crowd silent;
    Open(silent, Options().MainPort, Silent);
    PumpUntil([&] { return server->Links().Waiting() == Silent; });
    // Something else takes every file but the one for the client's end of a new link.
    std::vector<int> hogs;
    for (int hog = open("/dev/null", O_RDONLY); hog >= 0; hog = open("/dev/null", O_RDONLY)) {
        hogs.push_back(hog);
    }
    close(hogs.back());
    hogs.pop_back();

    BareClient& late = Connect(Options().MainPort);
    late.Send(Msg::Ping());
    EXPECT_GT(late.Await<Msg::Ping>().time2(), 0);
    EXPECT_EQ(CountClosed(silent), 1);
    EXPECT_TRUE(silent.front().AwaitClosed());

    // A few files come free, far fewer than the server keeps: the spares are taken again, and the next link is
    // counted rather than passed as the count before the hogs foresaw.
    for (size_t hog = 0; hog < FilesLetGo; ++hog) {
        close(hogs.back());
        hogs.pop_back();
    }
    RunFor(1);
    BareClient& next = Connect(Options().MainPort);
    next.Send(Msg::Ping());
    EXPECT_GT(next.Await<Msg::Ping>().time2(), 0);
    EXPECT_EQ(CountClosed(silent), 2) << "the link after the spares were taken again was not counted";
    for (const int hog : hogs) {
        close(hog);
    }
    RunFor(60);
    EXPECT_TRUE(WasReported("to keep open files free"));
}

INSTANTIATE_TEST_SUITE_P(, ServerLinksCounting,
                         testing::Values(Server::FileCount::AsTheKernelAllows, Server::FileCount::AsOnOlderKernels),
                         [](const auto& info) { return testing::PrintToString(info.param); });

TEST_F(ServerLinks, FilesOpenedBesideTheLinksAreSeenAtTheNextLinkOnlyWhereTheServerCountsThemAtEachLink) {
    constexpr rlim_t Files = 256;
    // Room for the next link's two ends, and fewer free than the server keeps, the least that it keeps under this
    // limit.
    constexpr size_t FreeBeforeTheNext = 20;
    static_assert(FreeBeforeTheNext < Server::FileReserve::LeastKeptFree);
    // Where the run asks the servers to count as on older kernels, or the kernel gives no number, a count with files to
    // spare stands for the links that it found room for. Read here as the run sets it, so that a run that asks for
    // older kernels fails if its servers count otherwise.
    const char* asked = std::getenv("SKARNELL_FILE_COUNT");
    const bool isAskedForOlderKernels = asked != nullptr && std::string_view(asked) == "older";
    const bool isCountedAtEachLink = !isAskedForOlderKernels && KernelGivesTheOpenCount();
    RestartWithFiles(Files);
    BareClient& first = Connect(Options().MainPort);
    first.Send(Msg::Ping());
    ASSERT_GT(first.Await<Msg::Ping>().time2(), 0);
    std::vector<int> hogs;
    while (Files - ListedOpenFiles() > FreeBeforeTheNext) {
        hogs.push_back(open("/dev/null", O_RDONLY | O_CLOEXEC));
    }

    BareClient& next = Connect(Options().MainPort);
    next.Send(Msg::Ping());
    EXPECT_GT(next.Await<Msg::Ping>().time2(), 0);
    EXPECT_EQ(Holds(first), !isCountedAtEachLink) << "the first link was closed, or held, for the next";
    for (const int hog : hogs) {
        close(hog);
    }
}

TEST_F(ServerLinks, TakeFramesUpToTheLongestOfTheirPortAndCloseALinkAtTheHeaderOfALongerOne) {
    struct Case {
        std::string_view Name;
        int Port;
        size_t Limit;
        /// A body of exactly `Limit` bytes that the port answers.
        std::string Longest;
    };
    const size_t updateLimit = Server::UpdateServer::LongestCommand;
    const size_t payLimit = Server::PayDesk::LongestNotice;
    const VoiceFrame join{.What = VoiceFrame::Kind::Join,
                          .Room = std::string(VoiceFrame::MaxRoomSize, 'r'),
                          .Packet = std::string(VoiceFrame::MaxPacketSize, 'p')};
    const Case cases[] = {
        {"update", Options().UpdatePort, updateLimit, "check_alive:" + std::string(updateLimit - 12, '1')},
        {"pay", Options().PayPort, payLimit, "settle:order=" + std::string(payLimit - 13, 'o')},
        {"voice", Options().VoicePort, VoiceFrame::MaxBodySize, join.Encode()},
        {"main", Options().MainPort, Server::MainServer::LongestRequest,
         PaddedTo(Common::PackMsg(Msg::QueuingR()), Server::MainServer::LongestRequest)},
        {"battle", Options().BattlePort, Server::BattleServer::LongestMessage,
         PaddedTo(Common::PackMsg(Msg::Ping()), Server::BattleServer::LongestMessage)},
    };
    std::vector<std::string> closings;
    Log::Observe([&](LogLevel level, std::string_view line) {
        FailOnErrors(level, line);
        closings.emplace_back(line);
    });
    for (const Case& each : cases) {
        ASSERT_EQ(each.Longest.size(), each.Limit) << each.Name;
        BareClient& taken = Connect(each.Port);
        taken.SendBody(each.Longest);
        EXPECT_FALSE(taken.Await([](std::string_view) { return true; }).empty()) << each.Name;
        EXPECT_FALSE(taken.WasClosed()) << each.Name;

        closings.clear();
        BareClient& overlong = Connect(each.Port);
        overlong.SendBytes(Framing::Wrap(std::string(each.Limit + 1, 'x')).substr(0, Framing::HeaderSize));
        EXPECT_TRUE(overlong.AwaitClosed()) << each.Name;
        EXPECT_THAT(closings, testing::Contains(testing::HasSubstr("a broken frame"))) << each.Name;
    }
}

TEST_F(ServerLinks, ClosedForFaultsAreLoggedAFewOfEachKindAMinuteAndTheRestCounted) {
    constexpr int BrokenFrames = 1000;
    constexpr int MalformedVoice = 10;
    std::vector<std::string> lines;
    Log::Observe([&](LogLevel level, std::string_view line) {
        FailOnErrors(level, line);
        lines.emplace_back(line);
    });
    const std::string overlong =
        Framing::Wrap(std::string(Server::UpdateServer::LongestCommand + 1, 'x')).substr(0, Framing::HeaderSize);
    const auto pump = [this] { server->Pump(0.001); };
    // All within the clock's present second, from one client.
    for (int link = 0; link < BrokenFrames + MalformedVoice; ++link) {
        const bool isVoice = link % 100 == 0 && link / 100 < MalformedVoice;
        BareClient faulty(isVoice ? Options().VoicePort : Options().UpdatePort, pump);
        if (isVoice) {
            faulty.SendBody("x");
        } else {
            faulty.SendBytes(overlong);
        }
        EXPECT_TRUE(faulty.AwaitClosed());
    }
    const auto count = [&](std::string_view part) {
        return std::ranges::count_if(lines,
                                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_EQ(count(": a broken frame"), Server::LinkClosings::FaultsLoggedOneByOne);
    EXPECT_EQ(count(": a malformed voice frame"), Server::LinkClosings::FaultsLoggedOneByOne);
    EXPECT_EQ(count("for faults"), 0) << "the minute's line comes once the minute is over";

    RunFor(60);
    const int logged = 2 * Server::LinkClosings::FaultsLoggedOneByOne;
    EXPECT_THAT(lines, testing::Contains(fmt::format(
                           "Closed {} links for faults of their clients, {} of them not logged one by one, {} of them "
                           "for a broken frame and the rest for 1 other faults",
                           BrokenFrames + MalformedVoice, BrokenFrames + MalformedVoice - logged, BrokenFrames)));
    EXPECT_EQ(count("for faults"), 1);
    EXPECT_LE(lines.size(), logged + 3) << "at most a handful of lines in all";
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
        EXPECT_TRUE(link->AwaitClosed());
    }

    // An unpacking as slow as can be, and then the next pack on the same link.
    RunFor(120);
    EXPECT_GT(unpacking.AskText("check_version:Android:120:1").size(), 1u);
    RunFor(120);
    EXPECT_EQ(unpacking.AskText("check_version:Android:120:2").size(), 1u);
    EXPECT_TRUE(stray.AwaitClosed());

    RunFor(350);
    for (BareClient* link : {&listener, &host, quiet.Main, pinger.Main}) {
        EXPECT_FALSE(link->WasClosed());
    }
    EXPECT_TRUE(unpacking.AwaitClosed());
    // Ten minutes after its last word, a logged-in game is taken to have gone, as a phone keeps it in the background.
    RunFor(5);
    EXPECT_TRUE(quiet.Main->AwaitClosed());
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
    EXPECT_TRUE(bob.Battle->AwaitClosed());
    EXPECT_TRUE(host.AwaitClosed());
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

TEST_F(ServerLinks, PastTheLimitCloseThoseThatSentNoWholeMessageFirstAndTheLoginScenesOnlyWhenNoneElseIsLeft) {
    constexpr int Room = 50;
    constexpr int Pushed = 5;
    constexpr int QueueSeconds = 30;
    Options().QueueSeconds = QueueSeconds;
    RestartWithRoomFor(Room);
    const auto pump = [this] { server->Pump(); };
    const auto firstClosed = [](Crowd& crowd, int count) {
        return std::ranges::all_of(std::views::take(crowd, count), &BareClient::WasClosed);
    };
    Crowd queued;
    const auto queue = [&](int count) {
        for (int index = 0; index < count; ++index) {
            BareClient& game = queued.emplace_back(Options().MainPort, pump, AddressOf(index));
            EXPECT_EQ(game.Ask(Msg::QueuingR()).second(), QueueSeconds);
        }
    };
    Crowd bytes;
    // Each has had the time to send a message before the next comes.
    const auto sendAByte = [&] {
        bytes.emplace_back(Options().MainPort, pump, AddressOf(0)).SendBytes(Framing::Wrap("x").substr(0, 1));
        RunFor(Server::Newcomers::SecondsToSpeak);
    };

    // Games at the login scene, a link that has sent a message, and then links that have sent only a byte, the first
    // of which fills the list: each further one closes the one before it, and neither the older message nor a game.
    queue(Room - 2);
    BareClient pinger(Options().MainPort, pump, AddressOf(0));
    pinger.Send(Msg::Ping());
    pinger.Await<Msg::Ping>();
    for (int index = 0; index < Pushed; ++index) {
        sendAByte();
    }
    PumpUntil([&] { return CountClosed(bytes) == Pushed - 1; });
    EXPECT_TRUE(firstClosed(bytes, Pushed - 1));
    EXPECT_FALSE(pinger.WasClosed());
    EXPECT_EQ(CountClosed(queued), 0);
    EXPECT_EQ(server->Links().Waiting(), size_t{Room});

    // Links that only ask the queue close the last of those, and then the oldest of their own: they are held to the
    // count all the same.
    queue(Pushed + 2);
    PumpUntil([&] { return CountClosed(bytes) == Pushed && pinger.WasClosed() && CountClosed(queued) == Pushed; });
    EXPECT_TRUE(firstClosed(queued, Pushed));
    EXPECT_EQ(server->Links().Waiting(), size_t{Room});

    // A newcomer closes a game when nothing else is left, and is still closed once late, the games after their wait.
    sendAByte();
    PumpUntil([&] { return CountClosed(queued) == Pushed + 1; });
    RunFor(Server::Newcomers::SecondsToEngage + 1);
    EXPECT_TRUE(bytes.back().AwaitClosed());
    EXPECT_EQ(CountClosed(queued), Pushed + 1);
    RunFor(QueueSeconds);
    PumpUntil([&] { return CountClosed(queued) == static_cast<int>(queued.size()); });
    RunFor(60);
    constexpr int ForRoom = Pushed - 1 + 2 + Pushed + 1;
    EXPECT_EQ(ReportedWaiting(), std::pair(Room, ForRoom));
}

TEST_F(ServerLinks, OfOneAddressPastItsLimitCloseThoseThatHaveDoneLeastFirstAndALoggedInGameOnlyForALogin) {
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
    const auto stillOpen = [&] {
        for (BareClient* link : {ahab.Main, &listener, &host, quiet.Main}) {
            EXPECT_FALSE(link->WasClosed());
        }
    };

    // Newcomers push out one another, oldest first; the host counts for nothing.
    Crowd crowd;
    Open(crowd, Options().UpdatePort, PerAddress, [&](int) { return household; });
    const Sailor stranger = LogIn("Starbuck");
    RunFor(1);
    EXPECT_EQ(CountClosed(crowd), 3);
    EXPECT_TRUE(crowd.front().AwaitClosed());
    stillOpen();

    // Links that only ping go after those that do nothing, and before any that has done its work.
    Crowd pingers;
    for (size_t index = 0; index < PerAddress; ++index) {
        BareClient& pinger = pingers.emplace_back(Options().MainPort, [this] { server->Pump(); }, household);
        pinger.Send(Msg::Ping());
        pinger.Await<Msg::Ping>();
    }
    EXPECT_EQ(CountClosed(crowd), static_cast<int>(PerAddress));
    EXPECT_EQ(CountClosed(pingers), 3);
    stillOpen();

    // Logins push out the rest, then the listener in a room that no battle knows, and then, each once he has logged
    // in, the games that are logged in but say nothing, oldest first.
    std::vector<Sailor> guests;
    for (size_t index = 0; index < PerAddress; ++index) {
        guests.push_back(LogIn(fmt::format("Guest{}", index), household));
    }
    EXPECT_EQ(CountClosed(pingers), static_cast<int>(PerAddress));
    EXPECT_TRUE(listener.AwaitClosed());
    EXPECT_TRUE(quiet.Main->AwaitClosed());
    EXPECT_TRUE(guests.front().Main->AwaitClosed());
    for (BareClient* link : {ahab.Main, &host, stranger.Main, guests.back().Main}) {
        EXPECT_FALSE(link->WasClosed());
    }
    EXPECT_EQ(guests.back().Record().id(), guests.back().Id);
    std::erase_if(pinging, [](BareClient* link) { return link->WasClosed(); });

    RunFor(60);
    constexpr int Opened = 3 + 3 * static_cast<int>(PerAddress);
    EXPECT_EQ(ReportedAtWork(), std::pair(0, Opened - static_cast<int>(PerAddress)));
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
    EXPECT_TRUE(patient.AwaitClosed());
    EXPECT_TRUE(asking.AwaitClosed());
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
    EXPECT_TRUE(idle.AwaitClosed());
    EXPECT_FALSE(game.WasClosed());
}

} // namespace
