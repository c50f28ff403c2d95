#include "engine/core/files/Files.h"
#include "tests/server/ServerTest.h"

#include <csignal>
#include <list>
#include <poll.h>
#include <sys/wait.h>
#include <thread>

namespace {

auto HasText(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

/// The real program, on ports of its own, its main port aside if one is given.
class ServerProgram {
public:
    explicit ServerProgram(const TemporaryFolder& folder, std::optional<int> mainPort = {},
                           const std::string& arguments = "") {
        const std::vector<int>& own = ports.Ports();
        const std::string command = fmt::format(
            "echo $$; exec '{}' --data-dir '{}' --update-port {} --battle-port {} --voice-port {} --pay-port {} "
            "--main-port {} {} 2>&1",
            (Files::ProgramFolder() / "skarnell-server").string(), folder.Path().string(), own[0], own[1], own[2],
            own[3], mainPort.value_or(own[4]), arguments);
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

} // namespace
