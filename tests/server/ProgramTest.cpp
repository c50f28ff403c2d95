#include "engine/core/files/Files.h"
#include "tests/server/ServerTest.h"

#include <csignal>
#include <sys/wait.h>

namespace {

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

    int MainPort() const { return std::stoi(FirstLine.substr(FirstLine.find("main ") + 5)); }

    /// Returns its wait status. The signal 0 only waits.
    int Stop(int signal) {
        kill(process, signal);
        return pclose(std::exchange(output, nullptr));
    }

    std::string FirstLine;

private:
    std::string ReadLine() {
        std::array<char, 256> line{};
        return fgets(line.data(), line.size(), output) != nullptr ? line.data() : "";
    }

    PortLease ports{5};
    FILE* output = nullptr;
    pid_t process = 0;
};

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
