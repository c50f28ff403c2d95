// A server whose open files run short, or whose battle port is crowded with links that ask to host: the players who
// come as the game does must still get in.

#include "engine/core/Log.h"
#include "engine/core/time/Clock.h"
#include "protocol/VoiceFrame.h"
#include "server/battle/BattleServer.h"
#include "server/links/FileReserve.h"
#include "tests/server/ConnectFlood.h"
#include "tests/server/FileLimit.h"
#include "tests/server/ServerTest.h"
#include "tests/support/CountsInLines.h"
#include "tests/support/ExpectedError.h"

#include <fcntl.h>
#include <optional>
#include <regex>
#include <thread>
#include <unistd.h>

namespace {

void FailOnErrors(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) {
        ExpectedError::Report(line);
    }
}

/// The crowd's addresses, as many machines behind as many homes.
std::string CrowdAddress(int index) {
    constexpr int Addresses = 60;
    return fmt::format("127.0.0.{}", index % Addresses + 2);
}

class Crowds : public ServerTest {
protected:
    /// How many links of a crowd come before the test lets the server take them in and gives up those it closed.
    static constexpr int PumpEvery = 4;

    Crowds() {
        Log::Observe([this](LogLevel level, std::string_view line) {
            FailOnErrors(level, line);
            reports.emplace_back(line);
        });
    }

    ~Crowds() override {
        Log::Observe(FailOnErrors);
        SetFileLimit(RLIM_INFINITY);
    }

    /// Starts the server afresh on a process that may open so many files, both ends of its links included.
    void RestartWithFiles(rlim_t files) {
        SetFileLimit(files);
        const Server::ServerOptions kept = Options();
        server.reset();
        server.emplace(kept);
    }

    /// A link of the crowd. Both ends live in this process, so the client's end may find no file before the server
    /// has made room.
    BareClient& OpenCrowded(int port, const std::string& from) { return OpenIn(crowd, port, from); }

    BareClient& OpenIn(std::list<BareClient>& links, int port, const std::string& from) {
        constexpr int Tries = 100;
        for (int tried = 1;; ++tried) {
            try {
                return links.emplace_back(port, [this] { server->Pump(); }, from);
            } catch (const std::runtime_error&) {
                if (tried == Tries) {
                    throw;
                }
                // The server tries again to take the links that wait for it a moment later, on the wall clock.
                server->Pump(0.01);
                GiveUpClosed();
            }
        }
    }

    /// Did one cheap thing, and then only holds its room.
    void JoinVoiceRoomOfItsOwn(int index) {
        const std::string room = fmt::format("own{}", index);
        OpenCrowded(Options().VoicePort, CrowdAddress(index))
            .SendBody(VoiceFrame{.What = VoiceFrame::Kind::Join, .Room = room}.Encode());
    }

    void JoinVoiceRooms(int count) {
        for (int index = 0; index < count; ++index) {
            JoinVoiceRoomOfItsOwn(voiceRooms++);
            if (index % PumpEvery == 0) {
                // The server tries again to take the links that wait for it a moment later, on the wall clock.
                server->Pump(0.01);
                GiveUpClosed();
            }
        }
    }

    /// A game at its login scene: it asks the queue and the version, and then pings while its player ticks the box.
    BareClient& ArriveAtLogin(BareClient& game) {
        game.Send(Msg::QueuingR());
        game.Send(Make<Msg::VerConfigR>("ver: 0"));
        // It stands at its login scene once both are answered, which a loaded machine may hold up for a while.
        AwaitHeard(game);
        pinging.push_back(&game);
        return game;
    }

    /// Lets time pass as the game pings, and gives up the links that the server has closed.
    void PassTime(double seconds) {
        RunFor(seconds);
        GiveUpClosed();
    }

    void GiveUpClosed() {
        std::erase_if(pinging, [](BareClient* link) { return link->HasEnded(); });
        std::erase_if(crowd, [](BareClient& link) { return link.HasEnded(); });
    }

    /// Has the player ask for a battle, and returns when it has opened, on the clock. Meanwhile time passes in strides,
    /// each of which `passStride` lets pass and says how long it was.
    double OpenBattleFor(const Sailor& sailor, const std::function<double()>& passStride = {}) {
        constexpr double Stride = 0.1;
        constexpr double LongestWait = 10;
        Options().Mode = static_cast<int>(Server::Mode::Deathmatch);
        Options().MatchWaitSeconds = 1;
        sailor.Main->Send(Msg::JoinMatchR());
        for (double waited = 0; server->Battles().RoomOf(sailor.Id) == nullptr;) {
            if (waited > LongestWait) {
                throw std::runtime_error("no battle opened");
            }
            if (passStride) {
                waited += passStride();
            } else {
                RunFor(Stride);
                waited += Stride;
            }
        }
        return Clock::Monotonic();
    }

    /// The links that a full waiting list closed to make room for newer ones, as the minute's lines count them.
    int ReportedForRoom() const {
        return CountsInLines(reports, std::regex(R"(and (\d+) more to make room for newer ones)"))[0];
    }

    bool WasReported(const std::string& text) const {
        return std::ranges::any_of(reports,
                                   [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::vector<std::string> reports;
    std::list<BareClient> crowd;
    int voiceRooms = 0;
};

struct Arrivals {
    const char* Name;
    int Logins;
    /// Games of the crowd that wait at their login scenes beside them.
    int AtTheirLogins;
};

class LoginOnAFullServer : public Crowds, public testing::WithParamInterface<Arrivals> {};

TEST_P(LoginOnAFullServer, GoesThroughAsTheGameMakesItWhileANewLinkComesEverySecond) {
    constexpr rlim_t Files = 2048;
    constexpr int VoiceJoins = 2100;
    constexpr double Step = 0.5;
    constexpr double SecondsAtTheLoginScene = 2;
    Options().MaxWaitingLinks = 10'000;
    RestartWithFiles(Files);
    JoinVoiceRooms(VoiceJoins);
    PassTime(1);
    for (int index = 0; index < GetParam().AtTheirLogins; ++index) {
        ArriveAtLogin(OpenCrowded(Options().MainPort, CrowdAddress(index)));
        if (index % PumpEvery == 0) {
            GiveUpClosed();
        }
    }
    PassTime(1);

    std::vector<BareClient*> games;
    const int steps = GetParam().Logins + static_cast<int>(SecondsAtTheLoginScene / Step);
    for (int step = 0; step < steps; ++step) {
        if (step < GetParam().Logins) {
            games.push_back(&ArriveAtLogin(OpenIn(clients, Options().MainPort, fmt::format("127.0.5.{}", step + 1))));
        }
        if (step % 2 == 0) {
            JoinVoiceRoomOfItsOwn(voiceRooms++);
        }
        PassTime(Step);
    }
    for (BareClient* game : games) {
        ASSERT_FALSE(game->HasEnded()) << "closed at the login scene";
        EXPECT_EQ(game->Await<Msg::QueuingA>().second(), 0);
        EXPECT_EQ(game->Await<Msg::VerConfigA>().rlt(), Msg::VerConfigA::Success);
        const auto login =
            Make<Msg::ChannelLoginR>("channelType: 'GUEST' channelToken: 'game{}' accessToken: 'x'", game->LocalPort());
        EXPECT_TRUE(game->Ask(login).success());
    }
    PassTime(1);
    for (BareClient* game : games) {
        EXPECT_FALSE(game->HasEnded());
    }
    RunFor(60);
    EXPECT_TRUE(WasReported("to keep open files free")) << "the files never ran short";
}

INSTANTIATE_TEST_SUITE_P(, LoginOnAFullServer,
                         testing::Values(Arrivals{"OneLogin", 1, 0}, Arrivals{"TwoLoginsHalfASecondApart", 2, 0},
                                         Arrivals{"OneBesideAThousandLoginScenes", 1, 1000}),
                         [](const auto& info) { return std::string(info.param.Name); });

/// Files filled by voice links that each hold a room of their own, and games at their login scenes beside what comes
/// after: from the queue's answer on, a game goes after every link that only holds its room.
class LoginSceneOnAFullServer : public Crowds {
protected:
    void FillWithVoiceJoins() {
        constexpr rlim_t Files = 2048;
        constexpr int VoiceJoins = 2100;
        RestartWithFiles(Files);
        JoinVoiceRooms(VoiceJoins);
        PassTime(1);
    }

    /// A game on a new link, from an address of its own, once the queue has answered it.
    BareClient& Queued(int queueSeconds) {
        BareClient& game = OpenIn(clients, Options().MainPort, fmt::format("127.0.9.{}", ++games));
        EXPECT_EQ(game.Ask(Msg::QueuingR()).second(), queueSeconds);
        return game;
    }

    /// Asks the version, as the game does once its wait is over, and logs in, as its player does once he has ticked
    /// the agreement. Whether the game got through.
    bool GetsThrough(BareClient& game) {
        if (game.HasEnded()) {
            return false;
        }
        const bool isCurrent = game.Ask(Make<Msg::VerConfigR>("ver: 0")).rlt() == Msg::VerConfigA::Success;
        return isCurrent && LogsIn(game);
    }

    bool LogsIn(BareClient& game) {
        if (game.HasEnded()) {
            return false;
        }
        const auto login =
            Make<Msg::ChannelLoginR>("channelType: 'GUEST' channelToken: 'game{}' accessToken: 'x'", game.LocalPort());
        const bool isIn = game.Ask(login).success();
        if (std::ranges::find(pinging, &game) == pinging.end()) {
            pinging.push_back(&game);
        }
        return isIn;
    }

    /// Connects from an address that has never come before, and sends nothing.
    void ConnectBare() {
        OpenIn(bare, Options().MainPort, fmt::format("127.0.{}.{}", 10 + bareLinks / 250, bareLinks % 250 + 1));
        ++bareLinks;
    }

    std::list<BareClient> bare;
    int games = 0;
    int bareLinks = 0;
};

TEST_F(LoginSceneOnAFullServer, AQueuedGameGoesThroughBesideANewVoiceLinkASecond) {
    constexpr int QueueSeconds = 8;
    Options().QueueSeconds = QueueSeconds;
    FillWithVoiceJoins();
    BareClient& game = Queued(QueueSeconds);
    pinging.push_back(&game);
    const size_t voiceLinks = crowd.size();
    for (int second = 0; second <= QueueSeconds; ++second) {
        JoinVoiceRoomOfItsOwn(voiceRooms++);
        PassTime(1);
        ASSERT_FALSE(game.HasEnded()) << "closed after " << second << " s of its wait";
    }
    EXPECT_LE(crowd.size(), voiceLinks + 1) << "the files were short: the new voice links closed older ones";
    EXPECT_EQ(game.Ask(Msg::QueuingR()).second(), 0);
    EXPECT_TRUE(GetsThrough(game));
}

TEST_F(LoginSceneOnAFullServer, AGameThatWaitsBeforeItsVersionGoesThroughBesideTwentyBareConnectsASecond) {
    constexpr int Games = 3;
    constexpr double Apart = 0.05;
    constexpr int ConnectsBeforeTheVersion = 4;
    FillWithVoiceJoins();
    for (int index = 0; index < Games; ++index) {
        BareClient& game = Queued(0);
        for (int connect = 0; connect < ConnectsBeforeTheVersion; ++connect) {
            ConnectBare();
            PassTime(Apart);
        }
        EXPECT_TRUE(GetsThrough(game)) << "game " << index;
    }
    // The files were short: each bare link closed the one before it.
    EXPECT_GE(std::ranges::count_if(bare, &BareClient::HasEnded), bareLinks - 1);
}

TEST_F(LoginSceneOnAFullServer, AGamesFreshLinkOutlastsTheLinksOfACrowdedAddressThatEachSentAByte) {
    constexpr rlim_t Files = 2048;
    constexpr int VoiceJoins = 2100;
    constexpr int ByteLinks = 50;
    RestartWithFiles(Files);
    const std::string crowded = "127.0.8.1";
    // Older than the others of its address, and it has spoken: once their first second is over, what tells it from
    // them is only that their byte made no whole message.
    BareClient& spoken = OpenIn(clients, Options().MainPort, crowded);
    ASSERT_EQ(spoken.Ask(Make<Msg::VerConfigR>("ver: 0")).rlt(), Msg::VerConfigA::Success);
    std::list<BareClient> bytes;
    for (int index = 0; index < ByteLinks; ++index) {
        OpenIn(bytes, Options().MainPort, crowded).SendBytes(Framing::Wrap("x").substr(0, 1));
    }
    PassTime(1.5);
    // Connected, and its first message still on its way.
    BareClient& game = OpenIn(clients, Options().MainPort, "127.0.9.1");
    server->Pump();
    ASSERT_TRUE(Holds(game));

    // The voice links fill the files, and then each closes one that has done less.
    while (!std::ranges::all_of(bytes, &BareClient::HasEnded)) {
        ASSERT_LT(voiceRooms, VoiceJoins) << "the files never ran short";
        JoinVoiceRoomOfItsOwn(voiceRooms++);
        ASSERT_FALSE(game.HasEnded()) << "closed before the links that sent only a byte, by voice link " << voiceRooms;
        ASSERT_FALSE(spoken.HasEnded()) << "the link that had spoken closed before those of its address that sent only "
                                           "a byte, by voice link "
                                        << voiceRooms;
    }
    EXPECT_EQ(game.Ask(Msg::QueuingR()).second(), 0);
    EXPECT_TRUE(GetsThrough(game));
    RunFor(60);
    EXPECT_TRUE(WasReported("to keep open files free"));
}

TEST_F(LoginSceneOnAFullServer, AGamesFreshLinksOutlastTheConnectsThatEachPingOnceBeforeTheirFirstMessages) {
    // Room for a few links beside the voice links, and many more connects than that in the frame after each of the
    // game's connects, each from an address that never came before.
    constexpr size_t Room = 8;
    constexpr int ConnectsInAFrame = 40;
    constexpr double Frame = 1.0 / 60;
    FillWithVoiceJoins();
    std::vector<BareClient*> leaving;
    for (auto link = crowd.begin(); leaving.size() < Room; ++link) {
        link->Close();
        leaving.push_back(&*link);
    }
    AwaitHeard(leaving);
    GiveUpClosed();
    int pingersClosed = 0;
    // How many of the connects that ping once in the frame after it the game's fresh link outlasts.
    const auto outlasted = [&](BareClient& fresh) {
        for (int connect = 0; connect < ConnectsInAFrame; ++connect) {
            Clock::Advance(Frame / ConnectsInAFrame);
            ConnectBare();
            bare.back().Send(Msg::Ping());
            pingersClosed += static_cast<int>(std::erase_if(bare, [](BareClient& link) { return link.HasEnded(); }));
            if (fresh.HasEnded()) {
                return connect;
            }
        }
        return ConnectsInAFrame;
    };

    BareClient& main = OpenIn(clients, Options().MainPort, "127.0.9.1");
    ASSERT_EQ(outlasted(main), ConnectsInAFrame) << "the main link was closed before its QueuingR";
    EXPECT_EQ(main.Ask(Msg::QueuingR()).second(), 0);
    ASSERT_TRUE(GetsThrough(main));
    const Sailor sailor{.Id = main.Ask<Msg::PlayerInfoR>().player().id(), .Address = main.From(), .Main = &main};
    OpenBattleFor(sailor);
    BareClient& battle = OpenIn(clients, Options().BattlePort, sailor.Address);
    ASSERT_EQ(outlasted(battle), ConnectsInAFrame) << "the battle link was closed before its Ready";
    battle.Send(Make<Msg::Ready>("playerID: {}", sailor.Id));
    EXPECT_TRUE(battle.Await<Msg::Begin>().ok());
    EXPECT_FALSE(main.HasEnded());
    // The files were short: the connects closed one another.
    EXPECT_GE(pingersClosed, 2 * (ConnectsInAFrame - static_cast<int>(Room)));
    RecordProperty("figures", fmt::format("{} of {} connects closed", pingersClosed, 2 * ConnectsInAFrame));
}

struct Flood {
    const char* Name;
    FloodSends What;
    /// How many addresses its links come from, in turn, as `FloodAddress` gives them.
    int Addresses;
};

void PrintTo(const Flood& flood, std::ostream* out) {
    *out << flood.Name;
}

/// A game at its login scene beside links that connect so many a second and send what the row says, from addresses that
/// leave each far below its own limit: they fill the waiting list long before the files.
class LoginSceneBesideSilentConnects : public LoginSceneOnAFullServer, public testing::WithParamInterface<Flood> {
protected:
    /// Lets a second pass as the game pings, while so many links of the flood connect.
    void FloodForASecond(int perSecond) {
        constexpr int Strides = 10;
        constexpr int PingEvery = Strides / 2;
        for (int stride = 0; stride < Strides; ++stride) {
            for (int index = 0; index < perSecond / Strides; ++index) {
                ConnectOneOfTheFlood();
            }
            if (stride % PingEvery == 0) {
                PingAsTheLoginSceneDoes();
            }
            PassTime(1.0 / Strides);
            std::erase_if(bare, [](BareClient& link) { return link.HasEnded(); });
            mostWaiting = std::max(mostWaiting, server->Links().Waiting());
            const auto traffic = server->Links().Traffic();
            const auto open = std::ranges::count_if(traffic, [](const auto& link) { return !link.IsClosing; });
            mostOpen = std::max(mostOpen, static_cast<size_t>(open));
        }
    }

    void ConnectOneOfTheFlood() {
        const std::string from = FloodAddress(GetParam().Addresses, bareLinks++);
        SendAsItConnects(OpenIn(bare, Options().MainPort, from), GetParam().What);
    }

    /// Each link of a flood that asks the queue pings on, as the game does at its login scene.
    void PingAsTheLoginSceneDoes() {
        if (GetParam().What != FloodSends::TheQueueAndPings) {
            return;
        }
        for (BareClient& link : bare) {
            link.Send(Msg::Ping());
        }
    }

    size_t mostWaiting = 0;
    /// Of the links that the server holds, none of which has begun its work.
    size_t mostOpen = 0;
};

TEST_P(LoginSceneBesideSilentConnects, AQueuedGameLogsInBesideAHundredConnectsASecond) {
    constexpr rlim_t Files = 2048;
    constexpr int QueueSeconds = 8;
    constexpr int PerSecond = 100;
    Options().QueueSeconds = QueueSeconds;
    RestartWithFiles(Files);
    BareClient& game = Queued(QueueSeconds);
    pinging.push_back(&game);
    for (int second = 1; second <= QueueSeconds + 1; ++second) {
        FloodForASecond(PerSecond);
        ASSERT_FALSE(game.HasEnded()) << "closed after " << second << " s of its wait";
    }
    EXPECT_EQ(game.Ask(Msg::QueuingR()).second(), 0);
    EXPECT_TRUE(GetsThrough(game));
    // The list, a quarter of the files, was full, and held the flood to its count.
    EXPECT_EQ(mostWaiting, Files / 4);
    EXPECT_LE(mostOpen, Files / 4);
    RunFor(60);
    EXPECT_GE(ReportedForRoom(), PerSecond * (QueueSeconds + 1) - static_cast<int>(Files / 4));
}

TEST_P(LoginSceneBesideSilentConnects, APlayerWhoPingsAtTheLoginScreenForFifteenSecondsLogsInBesideTwentyASecond) {
    constexpr rlim_t Files = 1024;
    constexpr int Seconds = 15;
    constexpr int PerSecond = 20;
    RestartWithFiles(Files);
    BareClient& game = Queued(0);
    EXPECT_EQ(game.Ask(Make<Msg::VerConfigR>("ver: 0")).rlt(), Msg::VerConfigA::Success);
    pinging.push_back(&game);
    for (int second = 1; second <= Seconds; ++second) {
        FloodForASecond(PerSecond);
        ASSERT_FALSE(game.HasEnded()) << "closed after " << second << " s at the login screen";
    }
    EXPECT_TRUE(LogsIn(game));
    EXPECT_EQ(mostWaiting, Files / 4);
    EXPECT_LE(mostOpen, Files / 4);
    RunFor(60);
    EXPECT_GE(ReportedForRoom(), PerSecond * Seconds - static_cast<int>(Files / 4));
}

TEST_P(LoginSceneBesideSilentConnects, AGamesFreshLinksOutlastTheConnectsAfterThemWhenTheListIsFull) {
    constexpr rlim_t Files = 2048;
    // More than the list holds.
    constexpr int Seconds = 6;
    constexpr int PerSecond = 100;
    constexpr int ConnectsAfter = 10;
    RestartWithFiles(Files);
    for (int second = 0; second < Seconds; ++second) {
        FloodForASecond(PerSecond);
    }
    ASSERT_EQ(server->Links().Waiting(), Files / 4);
    EXPECT_LE(mostOpen, Files / 4);
    // The server has read what each sent, so that none of them still waits to show what it is.
    std::vector<BareClient*> flood;
    for (BareClient& link : bare) {
        flood.push_back(&link);
    }
    AwaitHeard(flood);

    // The links that connect in the moment before the game's first messages leave.
    BareClient& main = OpenIn(clients, Options().MainPort, "127.0.9.1");
    BareClient& battle = OpenIn(clients, Options().BattlePort, "127.0.9.1");
    for (int index = 0; index < ConnectsAfter; ++index) {
        ConnectOneOfTheFlood();
        server->Pump();
    }
    ASSERT_FALSE(main.HasEnded()) << "the game's main link was closed by the connects after it";
    ASSERT_FALSE(battle.HasEnded()) << "the game's battle link was closed by the connects after it";
    EXPECT_EQ(main.Ask(Msg::QueuingR()).second(), 0);
}

INSTANTIATE_TEST_SUITE_P(, LoginSceneBesideSilentConnects,
                         testing::Values(Flood{"Silent", FloodSends::Nothing, 0},
                                         Flood{"PingingOnce", FloodSends::APing, 0},
                                         Flood{"AskingTheQueueFromFortyAddresses", FloodSends::TheQueueAndPings, 40}),
                         [](const auto& info) { return std::string(info.param.Name); });

/// Where the game comes from, beside a flood.
enum class GameFrom {
    /// An address of its own, which has never come before.
    ItsOwnAddress,
    /// A household's address, which holds logged-in players.
    AHousehold,
    /// A household's address, which holds logged-in players, and whose other games' tries have just failed by the
    /// score, as a flood's do.
    AHouseholdWhoseTriesFailed,
    /// An address of its own, after it failed to get in once a second for a while.
    ItsOwnAddressAfterFailingEverySecond,
    /// An address of the flood, which stopped coming from there a few seconds before.
    AnAddressThatStoppedFlooding,
};

struct QueueFlood {
    const char* Name;
    /// How many addresses its links come from, in turn.
    int Addresses;
    GameFrom Game;
    /// Whether its first address holds a logged-in player, as one does that logs in a guest before it floods.
    bool HoldsAPlayer = false;
    /// How long it comes before the game does: long enough for its addresses to be a flood's.
    double SecondsBefore = 2;
};

void PrintTo(const QueueFlood& flood, std::ostream* out) {
    *out << flood.Name;
}

/// Files filled by logged-in players, which nothing closes for a newcomer who has not logged in, and a few links of
/// room beside them, into which come 300 connects a second that each ask the queue and then ping, as the game's login
/// scene does. They close one another, and the server takes in what each sent before the next comes: once their
/// addresses are a flood's, each of the game's links outlasts them.
class LoginBesideAQueueFlood : public LoginSceneOnAFullServer, public testing::WithParamInterface<QueueFlood> {
protected:
    static constexpr rlim_t Files = 512;
    static constexpr int PerSecond = 300;
    static constexpr size_t Room = 4;
    /// As many as come in the frame after a connect of the game's, before its first message.
    static constexpr int ConnectsInAFrame = 5;

    /// Logs in players from the crowd's addresses until the files run short, and then lets a few go.
    void FillWithPlayers() {
        RestartWithFiles(Files);
        if (GetParam().HoldsAPlayer) {
            players.push_back(LogIn("Flooder", FloodAddress(0)).Main);
        }
        const auto anyClosed = [this] { return std::ranges::any_of(players, &BareClient::HasEnded); };
        for (int index = 0; !anyClosed(); ++index) {
            ASSERT_LT(index, static_cast<int>(Files)) << "the files never ran short";
            players.push_back(LogIn(fmt::format("Player{}", index), CrowdAddress(index)).Main);
        }
        std::erase_if(players, [](BareClient* player) { return player->HasEnded(); });
        std::vector<BareClient*> leaving;
        for (size_t index = 0; index < Room; ++index) {
            leaving.push_back(players.back());
            players.back()->Close();
            players.pop_back();
        }
        AwaitHeard(leaving);
    }

    /// Lets the flood come for so long.
    void Flood(double seconds) {
        const int connects = static_cast<int>(seconds * PerSecond);
        for (int connect = 0; connect < connects; ++connect) {
            ConnectOneOfTheFlood();
        }
    }

    void ConnectOneOfTheFlood() {
        Clock::Advance(1.0 / PerSecond);
        const int index = floodLinks++;
        BareClient& link = OpenIn(bare, Options().MainPort, FloodAddress(index % floodAddresses + floodSkips));
        link.Send(Msg::QueuingR());
        link.Send(Msg::Ping());
        // Each pings every half second, as the game does at its login scene.
        if (index % (PerSecond / 2) == 0) {
            for (BareClient& each : bare) {
                each.Send(Msg::Ping());
            }
        }
        std::erase_if(bare, [](BareClient& each) { return each.HasEnded(); });
    }

    static std::string FloodAddress(int index) { return fmt::format("127.0.20.{}", index + 1); }

    /// Whether the link outlasts the connects that come in the frame after it.
    bool OutlastsItsFrame(BareClient& link) {
        for (int connect = 0; connect < ConnectsInAFrame; ++connect) {
            ConnectOneOfTheFlood();
            if (link.HasEnded()) {
                return false;
            }
        }
        return true;
    }

    /// Lets the flood come until its addresses are a flood's, and returns the address of the game.
    std::string BeforeTheGame() {
        Flood(GetParam().SecondsBefore);
        switch (GetParam().Game) {
        case GameFrom::AHousehold:
            return CrowdAddress(0);
        case GameFrom::AHouseholdWhoseTriesFailed:
            FailTries(CrowdAddress(0), 20, 0.05);
            return CrowdAddress(0);
        case GameFrom::ItsOwnAddressAfterFailingEverySecond:
            FailTries("127.0.9.1", 5, 1);
            return "127.0.9.1";
        case GameFrom::AnAddressThatStoppedFlooding:
            // Long enough for what it brought to fade.
            --floodAddresses;
            ++floodSkips;
            Flood(3);
            return FloodAddress(0);
        default:
            return "127.0.9.1";
        }
    }

    /// Tries that the game gives up after it has asked the queue, so far apart, while the flood goes on.
    void FailTries(const std::string& from, int tries, double apart) {
        std::list<BareClient> failed;
        for (int tried = 0; tried < tries; ++tried) {
            BareClient& link = OpenIn(failed, Options().MainPort, from);
            link.Send(Msg::QueuingR());
            Flood(apart / 2);
            ASSERT_FALSE(link.HasEnded()) << "a try closed by the flood";
            link.Close();
            Flood(apart / 2);
        }
    }

    /// Has the player ask for a battle, and lets the flood come until it has opened, as his game pings.
    void OpenBattleBesideTheFlood(const Sailor& sailor) {
        constexpr double PingEvery = 0.5;
        OpenBattleFor(sailor, [&] {
            sailor.Main->Send(Msg::Ping());
            Flood(PingEvery);
            return PingEvery;
        });
    }

    std::vector<BareClient*> players;
    int floodLinks = 0;
    /// The flood's links come in turn from so many of its addresses, past the first so many.
    int floodAddresses = GetParam().Addresses;
    int floodSkips = 0;
};

TEST_P(LoginBesideAQueueFlood, AGamesFreshMainLinkItsLoginSceneAndItsFreshBattleLinkEachOutlastTheFloodsLinks) {
    FillWithPlayers();
    const std::string from = BeforeTheGame();
    const int floodLinksBefore = floodLinks;

    BareClient& main = OpenIn(clients, Options().MainPort, from);
    ASSERT_TRUE(OutlastsItsFrame(main)) << "the main link was closed before its QueuingR";
    EXPECT_EQ(main.Ask(Msg::QueuingR()).second(), 0);
    constexpr int Pings = 3;
    for (int ping = 0; ping < Pings; ++ping) {
        main.Send(Msg::Ping());
        Flood(0.5);
        ASSERT_FALSE(main.HasEnded()) << "closed at the login scene, after " << ping << " pings";
    }
    ASSERT_TRUE(GetsThrough(main));
    const Sailor sailor{.Id = main.Ask<Msg::PlayerInfoR>().player().id(), .Address = from, .Main = &main};
    OpenBattleBesideTheFlood(sailor);
    BareClient& battle = OpenIn(clients, Options().BattlePort, from);
    ASSERT_TRUE(OutlastsItsFrame(battle)) << "the battle link was closed before its Ready";
    battle.Send(Make<Msg::Ready>("playerID: {}", sailor.Id));
    EXPECT_TRUE(battle.Await<Msg::Begin>().ok());

    EXPECT_FALSE(main.HasEnded());
    EXPECT_EQ(std::ranges::count_if(players, &BareClient::HasEnded), 0) << "a logged-in player was closed";
    // The flood's links closed one another: no more of them are open than there was room for.
    EXPECT_LE(bare.size(), Room + 1);
    RunFor(60);
    EXPECT_TRUE(WasReported("to keep open files free"));
    RecordProperty("figures",
                   fmt::format("{} players, beside {} connects of the flood, {} of them after the game's first",
                               players.size(), floodLinks, floodLinks - floodLinksBefore));
}

INSTANTIATE_TEST_SUITE_P(
    , LoginBesideAQueueFlood,
    testing::Values(QueueFlood{"FromOneAddress", 1, GameFrom::ItsOwnAddress},
                    QueueFlood{"FromOneAddressThatHoldsAPlayer", 1, GameFrom::ItsOwnAddress, true},
                    QueueFlood{"FromFourAddresses", 4, GameFrom::ItsOwnAddress},
                    QueueFlood{"FromFortyAddresses", 40, GameFrom::ItsOwnAddress},
                    // 7.5 a second from each address, which has brought no more than eight links when the game comes.
                    QueueFlood{"FromFortyForASecond", 40, GameFrom::ItsOwnAddress, false, 1},
                    QueueFlood{"FromFortyForASecondBesideAHousehold", 40, GameFrom::AHousehold, false, 1},
                    QueueFlood{"FromFortyBesideAHouseholdWhoseTriesFailed", 40, GameFrom::AHouseholdWhoseTriesFailed},
                    QueueFlood{"FromFortyBesideAGameThatFailedEverySecond", 40,
                               GameFrom::ItsOwnAddressAfterFailingEverySecond},
                    QueueFlood{"FromFortyOfWhichTheGamesStoppedFlooding", 40, GameFrom::AnAddressThatStoppedFlooding}),
    [](const auto& info) { return std::string(info.param.Name); });

/// Games that arrive so many a second, each of which asks its version a little after the queue has answered it.
class GamesArriving : public LoginSceneOnAFullServer, public testing::WithParamInterface<int> {};

TEST_P(GamesArriving, AreNotClosedWhileLinksThatOnlyHoldARoomRemain) {
    constexpr double Seconds = 5;
    constexpr double BeforeTheVersion = 0.2;
    const int perSecond = GetParam();
    const int arrivals = static_cast<int>(Seconds * perSecond);
    const int arrivalsBeforeTheVersion = static_cast<int>(BeforeTheVersion * perSecond);
    FillWithVoiceJoins();
    const size_t voiceLinks = crowd.size();
    std::vector<BareClient*> arrived;
    int through = 0;
    for (int index = 0; index < arrivals + arrivalsBeforeTheVersion; ++index) {
        if (index < arrivals) {
            arrived.push_back(&Queued(0));
        }
        if (index >= arrivalsBeforeTheVersion) {
            through += GetsThrough(*arrived[index - arrivalsBeforeTheVersion]) ? 1 : 0;
        }
        PassTime(1.0 / perSecond);
    }
    EXPECT_EQ(through, arrivals);
    EXPECT_EQ(std::ranges::count_if(arrived, &BareClient::HasEnded), 0);
    // The files were short: the games took theirs from voice links, and most of those remain.
    EXPECT_GE(static_cast<int>(voiceLinks - crowd.size()), arrivals - 1);
    EXPECT_FALSE(crowd.empty());
}

INSTANTIATE_TEST_SUITE_P(, GamesArriving, testing::Values(20, 50),
                         [](const auto& info) { return fmt::format("{}ASecond", info.param); });

/// Whether the real headless host asks before the links that only ask to host and never take a battle, or after them.
class HostsInEitherOrder : public Crowds, public testing::WithParamInterface<bool> {};

TEST_P(HostsInEitherOrder, NoneThatWaitsIsClosedForANewerAndTheRealOneIsSoonOfferedABattleThatItDrives) {
    constexpr int Fakes = 40;
    const bool isRealFirst = GetParam();
    Sailor host{.Battle = &Connect(Options().BattlePort)};
    const auto askToHost = [this](BareClient& link) {
        link.Send(Msg::AIHR());
        pinging.push_back(&link);
    };
    if (isRealFirst) {
        askToHost(*host.Battle);
    }
    std::vector<BareClient*> fakes;
    for (int index = 0; index < Fakes; ++index) {
        askToHost(*fakes.emplace_back(&Connect(Options().BattlePort, fmt::format("127.0.6.{}", index % 2 + 1))));
    }
    if (!isRealFirst) {
        askToHost(*host.Battle);
    }
    RunFor(1);
    EXPECT_FALSE(host.Battle->HasEnded());
    EXPECT_EQ(std::ranges::count_if(fakes, &BareClient::HasEnded), 0);

    Sailor pip = LogIn("Pip");
    pinging.push_back(pip.Main);
    OpenBattleFor(pip);
    constexpr double Stride = 0.1;
    const double waited = HostBattle(host, pip, Server::BattleServer::SecondsToReachEveryHost + Stride);
    RecordProperty("figures", fmt::format("offered after {:.1f} s", waited));

    // The fakes that were offered the battle and did not take it are closed, the others wait on, and the host keeps it.
    RunFor(Server::BattleServer::SecondsToTakeBattle + 1);
    GiveUpClosed();
    EXPECT_FALSE(host.Battle->HasEnded());
    for (BareClient* fake : fakes) {
        EXPECT_EQ(fake->HasEnded(), !fake->Take<Msg::AIHA>().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(, HostsInEitherOrder, testing::Bool(),
                         [](const auto& info) { return info.param ? "RealHostFirst" : "FakesFirst"; });

TEST_F(Crowds, FakeHostsThatLeaveAtTheirOfferAndComeBackHoldTheRealOneBackNoLongerThanTheOthers) {
    constexpr int Fakes = 40;
    constexpr double Stride = 0.1;
    Sailor host{.Battle = &Connect(Options().BattlePort)};
    host.Battle->Send(Msg::AIHR());
    pinging.push_back(host.Battle);
    int fakesAsked = 0;
    const auto askAsFake = [&] {
        OpenCrowded(Options().BattlePort, fmt::format("127.0.6.{}", ++fakesAsked % 2 + 1)).Send(Msg::AIHR());
    };
    for (int index = 0; index < Fakes; ++index) {
        askAsFake();
    }
    Sailor pip = LogIn("Pip");
    pinging.push_back(pip.Main);
    const double opened = OpenBattleFor(pip);
    // Each fake that is offered the battle leaves at once, and another asks in its place.
    while (host.Battle->Take<Msg::AIHA>().empty()) {
        ASSERT_LE(Clock::Monotonic() - opened, Server::BattleServer::SecondsToReachEveryHost + Stride);
        const auto offered = std::ranges::count_if(crowd, [](BareClient& fake) {
            const bool isOffered = !fake.Take<Msg::AIHA>().empty();
            if (isOffered) {
                fake.Close();
            }
            return isOffered;
        });
        for (int index = 0; index < offered; ++index) {
            askAsFake();
        }
        RunFor(Stride);
    }
    RecordProperty("figures", fmt::format("offered after {:.1f} s, beside {} fakes that asked",
                                          Clock::Monotonic() - opened, fakesAsked));
}

using RealClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Descriptors that no link can close, held open until the process has room for only a few links beyond the files
/// that the server keeps free. Both ends of each link live in this process, so each takes two.
class FilledFiles {
public:
    explicit FilledFiles(size_t linksOfRoom) {
        const size_t limit = Server::FileReserve::OpenFileLimit();
        const size_t keptFree = Server::FileReserve::KeptFreeUnder(limit);
        // One more, so that the last link of the room still leaves more than the reserve free.
        const size_t room = keptFree + 2 * linksOfRoom + 1;
        for (size_t open = ListedOpenFiles(); open + room < limit; ++open) {
            held.push_back(::open("/dev/null", O_RDONLY | O_CLOEXEC));
        }
    }
    ~FilledFiles() {
        for (const int descriptor : held) {
            close(descriptor);
        }
    }
    FilledFiles(const FilledFiles&) = delete;
    FilledFiles& operator=(const FilledFiles&) = delete;

private:
    std::vector<int> held;
};

struct Connects {
    const char* Name;
    FloodShape Shape;
    /// How the server counts its open files, as the run sets it unless said, and under what limit.
    std::optional<Server::FileCount> Count;
    rlim_t Files = 1024;
};

void PrintTo(const Connects& connects, std::ostream* out) {
    *out << connects.Name;
}

/// Connects at a real rate, with the server on a thread of its own, as the program runs it.
class ConnectsAtFullFiles : public Crowds, public testing::WithParamInterface<Connects> {
protected:
    /// The server runs while the test's clients keep their own pace, and then lets the minute's lines come.
    void Serve(const std::function<void()>& play) {
        {
            const std::jthread serving([this](const std::stop_token& stop) {
                while (!stop.stop_requested()) {
                    server->Pump(Server::LocalServer::PumpSeconds);
                }
            });
            play();
        }
        Clock::Advance(61);
        server->Pump();
    }
};

/// A game's fresh main link, which asks the queue a frame after its connect, as the game's login scene does. Whether
/// it was answered rather than closed.
bool AsksTheQueueAFrameAfterItsConnect(int port, const std::string& from) {
    constexpr auto Frame = 16ms;
    BareClient game(port, [] {}, from);
    std::this_thread::sleep_for(Frame);
    game.Send(Msg::QueuingR());
    return game.Arrives<Msg::QueuingA>();
}

TEST_P(ConnectsAtFullFiles, CloseOneAnotherBeforeAGamesFreshLinkThatSpeaksAFrameLater) {
    constexpr size_t Room = 3;
    constexpr int Games = 8;
    constexpr auto FirstGame = 200ms;
    constexpr auto GamesApart = 300ms;
    constexpr auto FloodLasts = FirstGame + Games * GamesApart;
    // Each game connects just before connects come, so that they all come in the frame before its first message.
    constexpr auto Ahead = 3ms;
    if (GetParam().Count) {
        Options().OpenFiles = *GetParam().Count;
    }
    RestartWithFiles(GetParam().Files);
    const int port = Options().MainPort;
    const FilledFiles filled(Room);

    int gamesClosed = 0;
    FloodCount flood;
    Serve([&] {
        const auto start = RealClock::now() + 50ms;
        ConnectFlood connects(port, GetParam().Shape, start);
        const auto period = GetParam().Shape.Spacing();
        for (int game = 0; game < Games; ++game) {
            const auto periods = (FirstGame + game * GamesApart + period - 1ns) / period;
            std::this_thread::sleep_until(start + periods * period - Ahead);
            const bool isAnswered = AsksTheQueueAFrameAfterItsConnect(port, fmt::format("127.0.9.{}", game + 1));
            gamesClosed += isAnswered ? 0 : 1;
        }
        std::this_thread::sleep_until(start + FloodLasts);
        connects.Stop();
        flood = connects.Count();
    });

    RecordProperty("figures", fmt::format("{} of {} games closed; of {} connects, {} closed once answered, {} before, "
                                          "and {} never taken in, beside {} that found no file",
                                          gamesClosed, Games, flood.Connects, flood.ClosedAnswered,
                                          flood.ClosedUnanswered, flood.Untaken, flood.Failures));
    EXPECT_EQ(gamesClosed, 0) << "closed before their first message, beside connects that had pinged";
    EXPECT_LE(flood.ClosedUnanswered, flood.Connects / 10) << "closed before the server took in their pings";
    EXPECT_EQ(flood.Untaken + flood.Failures, 0) << "connects left waiting in the kernel";
    EXPECT_GE(flood.ClosedByTheServer(), flood.Connects - static_cast<int>(Room))
        << "fewer links closed than came beyond the room: the files were not short";
    EXPECT_TRUE(WasReported("to keep open files free"));
}

// Older kernels count under a larger limit, where a count that costs as much as the open files are many would fill the
// server's thread.
constexpr FloodShape InBursts{.Addresses = 40, .PerSecond = 300, .AtOnce = 20};
constexpr FloodShape Steady{.Addresses = 40, .PerSecond = 300};
INSTANTIATE_TEST_SUITE_P(, ConnectsAtFullFiles,
                         testing::Values(Connects{"TwentyAtOnceFifteenTimesASecond", InBursts},
                                         Connects{"ThreeHundredASecond", Steady},
                                         Connects{"TwentyAtOnceFifteenTimesASecondCountedAsOnOlderKernels", InBursts,
                                                  Server::FileCount::AsOnOlderKernels, 4096},
                                         Connects{"ThreeHundredASecondCountedAsOnOlderKernels", Steady,
                                                  Server::FileCount::AsOnOlderKernels, 4096}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
