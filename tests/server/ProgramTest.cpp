#include "engine/core/files/Files.h"
#include "protocol/VoiceFrame.h"
#include "server/links/FileReserve.h"
#include "tests/server/ConnectFlood.h"
#include "tests/server/FileLimit.h"
#include "tests/server/LiveGame.h"
#include "tests/server/ServerTest.h"
#include "tests/support/CountsInLines.h"

#include <csignal>
#include <list>
#include <poll.h>
#include <regex>
#include <sys/wait.h>
#include <thread>

namespace {

auto HasText(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

/// The real program, on ports of its own, its main port aside if one is given, and under a limit of open files of its
/// own if one is given.
class ServerProgram {
public:
    explicit ServerProgram(const TemporaryFolder& folder, std::optional<int> mainPort = {},
                           const std::string& arguments = "", std::optional<rlim_t> fileLimit = {}) {
        const std::vector<int>& own = ports.Ports();
        const std::string limited = fileLimit ? fmt::format("ulimit -n {} && ", *fileLimit) : "";
        const std::string command = fmt::format(
            "{}echo $$; exec '{}' --data-dir '{}' --update-port {} --battle-port {} --voice-port {} --pay-port {} "
            "--main-port {} {} 2>&1",
            limited, (Files::ProgramFolder() / "skarnell-server").string(), folder.Path().string(), own[0], own[1],
            own[2], own[3], mainPort.value_or(own[4]), arguments);
        output = popen(command.c_str(), "r");
        process = std::stoi(ReadLine());
        FirstLine = ReadLine();
    }

    ~ServerProgram() {
        if (output != nullptr) {
            Stop(SIGKILL);
        }
    }

    /// The port of a service, such as "main", as the program said when it began to listen.
    int Port(std::string_view service) const {
        const std::string named = fmt::format(" {} ", service);
        return std::stoi(FirstLine.substr(FirstLine.find(named) + named.size()));
    }
    int MainPort() const { return Port("main"); }

    /// The files that the program holds open, as its process lists them.
    size_t OpenFiles() const {
        const auto entries = std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", process));
        return static_cast<size_t>(std::distance(begin(entries), end(entries)));
    }

    /// Returns its wait status, once it has read all that the program wrote. The signal 0 only waits.
    int Stop(int signal) {
        kill(process, signal);
        while (Read()) {
        }
        return pclose(std::exchange(output, nullptr));
    }

    /// Reads on until it has a line that holds the text. False if none comes within the time that a client waits.
    bool AwaitLine(std::string_view text) {
        const auto holds = [&] { return Count(text) > 0; };
        while (!holds() && Read()) {
        }
        return holds();
    }

    /// The lines of those that it has read that hold the text.
    long Count(std::string_view text) const { return std::ranges::count_if(Lines(), HasText(text)); }

    /// What it wrote after its first line, as far as it has been read.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (size_t start = 0; start < written.size();) {
            const size_t end = std::min(written.find('\n', start), written.size());
            lines.push_back(written.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }

    std::string FirstLine;

private:
    /// Waits for more of what the program writes, as long as a client waits for an answer. False at its end, or once
    /// it has written nothing for that long.
    bool Read() {
        constexpr int WaitMilliseconds = 10'000;
        pollfd readable{.fd = fileno(output), .events = POLLIN};
        std::array<char, 4096> bytes{};
        const ssize_t size =
            poll(&readable, 1, WaitMilliseconds) > 0 ? read(readable.fd, bytes.data(), bytes.size()) : 0;
        written.append(bytes.data(), static_cast<size_t>(std::max<ssize_t>(size, 0)));
        return size > 0;
    }

    std::string ReadLine() {
        while (written.find('\n') == std::string::npos && Read()) {
        }
        const size_t end = std::min(written.find('\n'), written.size());
        std::string line = written.substr(0, end);
        written.erase(0, std::min(end + 1, written.size()));
        return line;
    }

    PortLease ports{5};
    FILE* output = nullptr;
    pid_t process = 0;
    std::string written;
};

/// Whether the program closes one of the links within the time that a client waits for an answer.
bool AwaitOneClosed(std::list<BareClient>& links) {
    constexpr int Looks = 1000;
    for (int look = 0; look < Looks; ++look) {
        if (std::ranges::any_of(links, &BareClient::HasEnded)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(ServerProgram, LosesNothingThatItAnsweredWhenKilledAndEndsCleanlyWhenAsked) {
    const TemporaryFolder folder;
    const auto login = Make<Msg::DeviceLoginR>("deviceId: 'phone' uuid: 'phone'");
    ServerProgram killed(folder);
    BareClient before(killed.MainPort(), [] {});
    before.Ask(login);
    EXPECT_EQ(before.Ask(Make<Msg::RenameR>("name: 'Ann' region: 'CN'")).rlt(), Msg::RenameA::Success);
    killed.Stop(SIGKILL);

    ServerProgram restarted(folder);
    BareClient after(restarted.MainPort(), [] {});
    after.Ask(login);
    EXPECT_EQ(after.Ask<Msg::PlayerInfoR>().player().name(), "Ann");

    const TemporaryFolder other;
    ServerProgram latecomer(other, restarted.MainPort());
    EXPECT_TRUE(latecomer.FirstLine.starts_with("skarnell-server: Cannot listen on")) << latecomer.FirstLine;
    EXPECT_EQ(WEXITSTATUS(latecomer.Stop(0)), 1);
    EXPECT_EQ(restarted.Stop(SIGTERM), 0);
    for (const char* gathered : {"Took", "Refused", "Closed"}) {
        EXPECT_EQ(restarted.Count(gathered), 0) << "with nothing gathered, as it ends";
    }
}

TEST(ServerProgram, WritesTheLinesThatItGatheredForTheMinuteWhenAskedToEndWithinIt) {
    const TemporaryFolder folder;
    const auto login = Make<Msg::DeviceLoginR>("deviceId: 'phone' uuid: 'phone'");
    constexpr std::int64_t Played = 777;
    constexpr Server::PlayerId Other = 4242;
    {
        // A player whose last battle he played beside Other, so that his reports of Other count.
        const PortLease own(5);
        const std::vector<int>& port = own.Ports();
        Server::LocalServer veteran({.DataFolder = folder.Path(),
                                     .UpdatePort = port[0],
                                     .MainPort = port[1],
                                     .BattlePort = port[2],
                                     .VoicePort = port[3],
                                     .PayPort = port[4],
                                     .PrepareAccount = [](Server::Account& account) {
                                         account.mutable_last_battle()->set_room(Played);
                                         account.mutable_last_battle()->add_others(Other);
                                     }});
        BareClient(veteran.Options().MainPort, [&] { veteran.Pump(); }).Ask(login);
    }
    ServerProgram program(folder);
    BareClient player(program.MainPort(), [] {});
    player.Ask(login);
    const Server::PlayerId me = player.Ask<Msg::PlayerInfoR>().player().id();
    constexpr int Repeats = 100;
    const auto report = [&](std::int64_t room) {
        return Framing::Wrap(Common::PackMsg(Make<Msg::ReportPlayerR>("playerId: {} roomId: {}", Other, room)));
    };
    std::string reports = report(Played);
    for (int copy = 0; copy < Repeats; ++copy) {
        reports += report(Played) + report(Played + 1);
    }
    player.SendBytes(reports);
    for (int answer = 0; answer <= 2 * Repeats; ++answer) {
        player.Await<Msg::ReportPlayerA>();
    }

    const std::string broken =
        Framing::Wrap(std::string(Server::UpdateServer::LongestCommand + 1, 'x')).substr(0, Framing::HeaderSize);
    for (int fault = 0; fault <= Server::LinkClosings::FaultsLoggedOneByOne; ++fault) {
        BareClient faulty(program.Port("update"), [] {});
        faulty.SendBytes(broken);
        ASSERT_TRUE(faulty.AwaitClosed());
    }
    const auto crowd = [&](const std::string& from) {
        std::list<BareClient> links;
        for (size_t link = 0; link <= Server::Network::LinksPerAddress; ++link) {
            links.emplace_back(program.Port("update"), [] {}, from);
        }
        return links;
    };
    const auto crowdedAt = [](const std::string& from) {
        return fmt::format("and 1 more to hold an address to {} links, 1 of them from {}",
                           Server::Network::LinksPerAddress, from);
    };
    // The first closings of a run are written at once, and those after them a minute later.
    const auto first = crowd("127.0.0.62");
    ASSERT_TRUE(program.AwaitLine(crowdedAt("127.0.0.62")));
    auto later = crowd("127.0.0.63");
    ASSERT_TRUE(AwaitOneClosed(later));

    // Well within the minute of each, so that only the stop can write them.
    ASSERT_EQ(program.Stop(SIGTERM), 0);
    const std::string gathered[] = {
        fmt::format("Took {0} reports that repeat one taken before, {0} of them for Player {1} reports player {2} of "
                    "battle {3}",
                    Repeats, me, Other, Played),
        fmt::format(
            "Refused {0} requests in a minute, {0} of them for player {1}: a report of a battle that he did not "
            "play",
            Repeats, me),
        fmt::format("Closed {} links for faults of their clients, 1 of them not logged one by one, {} of them for a "
                    "broken frame",
                    Server::LinkClosings::FaultsLoggedOneByOne + 1, Server::LinkClosings::FaultsLoggedOneByOne + 1),
        crowdedAt("127.0.0.62"),
        crowdedAt("127.0.0.63"),
    };
    for (const std::string& line : gathered) {
        EXPECT_EQ(program.Count(line), 1) << line << "\nin what the program wrote:\n"
                                          << fmt::format("{}", fmt::join(program.Lines(), "\n"));
    }
}

TEST(ServerProgram, RunsItsClockAheadByTheOffsetOfItsConfigFile) {
    const TemporaryFolder folder;
    const auto login = Make<Msg::DeviceLoginR>("deviceId: 'phone' uuid: 'phone'");
    const auto weekLeft = [&](const std::string& arguments) {
        ServerProgram program(folder, {}, arguments);
        BareClient client(program.MainPort(), [] {});
        client.Ask(login);
        return client.Ask<Msg::PlayerInfoR>().player().weekrankend();
    };
    const std::filesystem::path config = folder.Path() / "server.ini";
    Files::Write(config, "time-offset = 86400\n");

    const std::int64_t plain = weekLeft("");
    const std::int64_t moved = weekLeft(fmt::format("--config '{}'", config.string()));
    constexpr std::int64_t Week = 7 * 86400;
    const std::int64_t ahead = ((plain - moved) % Week + Week) % Week;
    EXPECT_NEAR(static_cast<double>(ahead), 86400, 5);
}

/// What holds the program's files while the flood comes.
enum class Holders {
    /// Voice links that each joined a room of its own, which nothing closes for its silence.
    VoiceRooms,
    /// Logged-in players who ping as the game does, whom nothing closes for a newcomer who has not logged in.
    LoggedInPlayers,
};

struct Flood {
    const char* Name;
    Holders HeldBy;
    FloodShape Shape;
};

void PrintTo(const Flood& flood, std::ostream* out) {
    *out << flood.Name;
}

/// The program's open files once their count has stopped changing, as links that it has yet to take in wait for it.
size_t SettledOpenFiles(const ServerProgram& program) {
    constexpr int Looks = 300;
    constexpr int AlikeInARow = 3;
    size_t open = program.OpenFiles();
    for (int look = 0, alike = 0; look < Looks && alike < AlikeInARow; ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const size_t now = program.OpenFiles();
        alike = now == open ? alike + 1 : 0;
        open = now;
    }
    return open;
}

/// Adds holders, each of which takes one file of the program, until it holds so many open, and returns its count.
size_t FillTo(const ServerProgram& program, size_t target, const std::function<void()>& addHolder) {
    constexpr size_t Batch = 64;
    constexpr int MostBatches = 100;
    size_t open = SettledOpenFiles(program);
    for (int batch = 0; batch < MostBatches && open < target; ++batch) {
        const size_t adding = std::min(Batch, target - open);
        for (size_t added = 0; added < adding; ++added) {
            addHolder();
        }
        open = SettledOpenFiles(program);
    }
    return open;
}

/// How many tries each game took, or, for one locked out, where each of them ended.
std::string Describe(const std::vector<LiveGame::Arrival>& arrivals) {
    std::vector<std::string> games;
    for (size_t game = 0; game < arrivals.size(); ++game) {
        const LiveGame::Arrival& arrival = arrivals[game];
        const size_t tries = arrival.Failures.size() + (arrival.IsIn ? 1 : 0);
        if (tries == 0) {
            games.push_back(fmt::format("game {} did not come, as one before it was locked out", game + 1));
            continue;
        }
        std::string told = fmt::format("game {} {} at try {}", game + 1, arrival.IsIn ? "in" : "locked out", tries);
        for (size_t tried = 0; tried < arrival.Failures.size(); ++tried) {
            told += fmt::format("; try {} ended at {}", tried + 1, arrival.Failures[tried]);
        }
        games.push_back(std::move(told));
    }
    return fmt::format("{}", fmt::join(games, "\n"));
}

/// The links that the program closed to keep open files free, as its gathered lines count them.
int ClosedForFiles(const std::vector<std::string>& lines) {
    return CountsInLines(lines, std::regex(R"(Closed (\d+) links that had done least to keep open files free)"))[0];
}

/// The program under a file limit of its own, its files held to within a few links of the share that it keeps free by
/// links that it must not close, and a flood of connects at a real rate: each game that logs in as the game does must
/// get in within a few tries.
class ServerProgramAtFullFiles : public testing::TestWithParam<Flood> {
protected:
    static constexpr int Games = 5;
    static constexpr int TriesEach = 3;
    /// Beside the two links of each game that comes at once.
    static constexpr size_t LinksOfRoom = 3;
    static constexpr int HolderAddresses = 60;
    /// The test's ends of every link that holds the program's files, and of the flood's links for the 15 s that the
    /// program holds one that has not begun its work.
    static constexpr rlim_t TestsOwnFiles = 8192;

    bool IsHeldByVoice() const { return GetParam().HeldBy == Holders::VoiceRooms; }
    /// The cost of a connect at full files is part of the voice rows' case; beside logged-in players, the order alone
    /// decides.
    rlim_t Files() const { return IsHeldByVoice() ? 2048 : 512; }
    /// A game locked out by connects that ping once needs a small room, so beside voice links they come one after
    /// another.
    int GamesAtOnce() const { return IsHeldByVoice() ? 1 : Games; }

    /// The open files at which the program runs short.
    size_t ShortAt() const { return Files() - Server::FileReserve::KeptFreeUnder(Files()); }

    static std::string HolderAddress(int index) { return fmt::format("127.0.2.{}", index % HolderAddresses + 1); }

    /// Beside logged-in players, one game comes from an address that holds some of them, as a household's does.
    std::string GameAddress(int game) const {
        return !IsHeldByVoice() && game == 0 ? HolderAddress(0) : fmt::format("127.0.9.{}", game + 1);
    }

    void AddHolder(const ServerProgram& program) {
        const int index = holders++;
        if (IsHeldByVoice()) {
            const VoiceFrame join{.What = VoiceFrame::Kind::Join, .Room = fmt::format("own{}", index)};
            voice.emplace_back(program.Port("voice"), [] {}, HolderAddress(index)).SendBody(join.Encode());
        } else {
            players.LogIn(program.MainPort(), HolderAddress(index), fmt::format("player{}", index));
        }
    }

    /// The games, so many at once, until one is locked out.
    std::vector<LiveGame::Arrival> ComeAsTheGameDoes(const ServerProgram& program) const {
        std::vector<LiveGame::Arrival> arrivals(Games);
        std::atomic<bool> givenUp = false;
        for (int first = 0; first < Games && !givenUp; first += GamesAtOnce()) {
            std::vector<std::jthread> coming;
            for (int game = first; game < first + GamesAtOnce(); ++game) {
                coming.emplace_back([&, game] {
                    const LiveGame live(program.MainPort(), GameAddress(game), fmt::format("game{}", game));
                    arrivals[game] = live.GetIn(TriesEach, givenUp);
                    if (!arrivals[game].IsIn) {
                        givenUp = true;
                    }
                });
            }
        }
        return arrivals;
    }

    int holders = 0;
    std::list<BareClient> voice;
    PingingPlayers players;
};

TEST_P(ServerProgramAtFullFiles, LetsEachGameInWithinThreeTriesBesideAFloodOfConnects) {
    const FloodShape& shape = GetParam().Shape;
    // For the test's own ends of the program's links.
    const FileLimit ownLimit(TestsOwnFiles);
    ASSERT_GE(ownLimit.Hard(), TestsOwnFiles) << "The hard limit of open files leaves too few for the test's own ends "
                                                 "of the program's links: raise it to "
                                              << TestsOwnFiles << " (ulimit -Hn)";
    const TemporaryFolder folder;
    ServerProgram program(folder, {}, "", Files());
    const size_t target = ShortAt() - LinksOfRoom - 2 * static_cast<size_t>(GamesAtOnce());
    const size_t filled = FillTo(program, target, [&] { AddHolder(program); });
    ASSERT_EQ(filled, target) << "the program's open files, held by " << holders << " links";
    players.StartPinging();

    ConnectFlood flood(program.MainPort(), shape);
    // Long enough for it to fill the room, so that each connect then closes a link.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto start = std::chrono::steady_clock::now();
    const std::vector<LiveGame::Arrival> arrivals = ComeAsTheGameDoes(program);
    const double gamesTook = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    flood.Stop();
    players.Stop();
    EXPECT_TRUE(std::ranges::all_of(arrivals, &LiveGame::Arrival::IsIn)) << Describe(arrivals);

    EXPECT_NEAR(flood.Rate(), shape.PerSecond, shape.PerSecond / 10.0)
        << flood.Count().Failures << " connects failed, the first: " << flood.Count().FirstFailure;
    EXPECT_EQ(std::ranges::count_if(voice, &BareClient::HasEnded), 0) << "voice links closed";
    EXPECT_EQ(players.Closed(), 0) << "logged-in players closed";
    ASSERT_EQ(program.Stop(SIGTERM), 0);
    const int closedForFiles = ClosedForFiles(program.Lines());
    EXPECT_GT(closedForFiles, 0) << "the files never ran short, in what the program wrote:\n"
                                 << fmt::format("{}", fmt::join(program.Lines(), "\n"));
    const std::string figures = fmt::format("{}\n{:.1f} s of games beside {} connects at {:.1f} a second, {} of them "
                                            "closed by the program; {} holders; {} links closed for files",
                                            Describe(arrivals), gamesTook, flood.Count().Connects, flood.Rate(),
                                            flood.Count().ClosedByTheServer(), holders, closedForFiles);
    RecordProperty("figures", figures);
    std::printf("%s\n", figures.c_str());
}

INSTANTIATE_TEST_SUITE_P(, ServerProgramAtFullFiles,
                         testing::Values(Flood{"VoiceRoomsBesidePingsOnceFromFreshAddresses",
                                               Holders::VoiceRooms,
                                               {.What = FloodSends::APing}},
                                         Flood{"VoiceRoomsBesidePingsOnceFromFortyAddresses",
                                               Holders::VoiceRooms,
                                               {.What = FloodSends::APing, .Addresses = 40}},
                                         Flood{"VoiceRoomsBesideBurstsOfTwentyThatPingOnce",
                                               Holders::VoiceRooms,
                                               {.What = FloodSends::APing, .AtOnce = 20}},
                                         Flood{"LoggedInPlayersBesideQueueAndPingsFromOneAddress",
                                               Holders::LoggedInPlayers,
                                               {.What = FloodSends::TheQueueAndPings, .Addresses = 1}},
                                         Flood{"LoggedInPlayersBesideQueueAndPingsFromFortyAddresses",
                                               Holders::LoggedInPlayers,
                                               {.What = FloodSends::TheQueueAndPings, .Addresses = 40}}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
