// From the start of a fresh client's process to the menu's first frame, against the local server.

#include "bench/harness/Bench.h"
#include "bench/harness/Process.h"
#include "config/CfgMgr.h"
#include "engine/core/Log.h"
#include "engine/core/strings/Parse.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scenes.h"
#include "server/LocalServer.h"
#include "ui/startup/Launch.h"

#include <chrono>

namespace {

/// As with the default setting on a display of 60 Hz.
constexpr int FrameRate = 30;
/// The clip, the logo and the advice.
constexpr double ShownSeconds = 2 + 2 + 1;
constexpr double GiveUpSeconds = 60;

/// On a clock that both processes share.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The login takes a frame for each ship and captain on purpose, to keep its bar moving.
double IntendedSeconds() {
    const int models =
        CfgMgr::GetTable<Config::ships>()->records_size() + CfgMgr::GetTable<Config::captains>()->records_size();
    return ShownSeconds + static_cast<double>(models) / FrameRate;
}

Task<> IDrawUntilMenu(double startedAt, std::optional<double>* menuSeconds) {
    while (!*menuSeconds && Now() - startedAt < GiveUpSeconds) {
        co_await EndOfFrame();
        Graphics::Draw();
        if (Scenes::Current() == "menu1") {
            *menuSeconds = Now() - startedAt;
        }
        co_await NextFrame();
    }
    Engine::Quit();
}

int PlayClient(double startedAt, const LaunchOptions& options) {
    Engine engine({.Mode = EngineMode::Offscreen, .DataFolder = std::filesystem::current_path() / "client"});
    Engine::SetTargetFrameRate(FrameRate);
    const double engineSeconds = Now() - startedAt;

    std::optional<double> menuSeconds;
    TaskGroup tasks(&engine);
    tasks.Start(IDrawUntilMenu(startedAt, &menuSeconds));
    Launch::Begin(options);
    engine.Run();

    Bench::Report({.Name = "Start to menu, beyond the intended waits",
                   .Value = menuSeconds.value() - IntendedSeconds(),
                   .AtMost = 1.5,
                   .BaselineName = "start to an empty engine",
                   .Baseline = engineSeconds});
    return Bench::Result();
}

} // namespace

int main(int argc, char** argv) {
    Log::SetLevel(LogLevel::Error);
    if (argc == 4) {
        return PlayClient(Parse<double>(argv[1]),
                          {.UpdateServer = argv[2], .MainPort = Parse<int>(argv[3]), .Account = "Ahab"});
    }
    Process client;
    Server::LocalServer server({.DataFolder = client.Folder() / "server"});
    client.Start({std::filesystem::read_symlink("/proc/self/exe"), std::to_string(Now()),
                  fmt::format("127.0.0.1:{}", server.Options().UpdatePort), std::to_string(server.Options().MainPort)});
    while (!client.ExitCode()) {
        server.Pump(0.02);
    }
    return *client.ExitCode();
}
