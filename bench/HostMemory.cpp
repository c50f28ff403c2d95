// The memory of `skarnell --headless` while it drives nine bots. This process is the server and the one player.

#include "bench/harness/Bench.h"
#include "bench/harness/Process.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/Log.h"
#include "engine/core/files/Files.h"
#include "engine/runtime/Engine.h"
#include "net/MainClient.h"
#include "net/PVPClient.h"
#include "server/LocalServer.h"

namespace {

constexpr float IdleSeconds = 3;
/// The countdown, the approach and the first fights.
constexpr float BattleSeconds = 30;

// Needs IServe running beside it, since the server it talks to is pumped from there.
Task<> IMeasure(Process* host) {
    co_await Seconds(IdleSeconds);
    // Taken before the player connects, so that the baseline holds no battle.
    const double waiting = host->PeakMegabytes();

    co_await MainClient::Ins->Connect();
    co_await MainClient::Ins->DeviceLogin("bench", "bench", "CN");
    co_await MainClient::Ins->GetPlayerInfo();
    co_await MainClient::Ins->JoinMatch(1);
    co_await PVPClient::Ins->Connect();
    co_await PVPClient::Ins->Ready();
    co_await Seconds(BattleSeconds);

    Bench::Report({.Name = "AI host, peak memory in a battle",
                   .Value = host->PeakMegabytes(),
                   .Unit = "MB",
                   .AtMost = 80,
                   .BaselineName = "while it waits for one",
                   .Baseline = waiting});
}

Task<> IServe(Server::LocalServer* server, TaskHandle measuring) {
    // The handle counts as true while the measuring task runs. Pumping once a frame lets the
    // server answer the calls that task awaits; when it ends, quitting makes the engine's Run in
    // main return.
    while (measuring) {
        server->Pump();
        co_await NextFrame();
    }
    Engine::Quit();
}

} // namespace

int main() {
    Log::SetLevel(LogLevel::Error);
    Process host;
    Server::LocalServer server({.DataFolder = host.Folder() / "server", .Mode = 1, .MatchWaitSeconds = 0});
    GameConfig::MainServerPort = server.Options().MainPort;
    // The port comes from the running server, and the file is in place before the host process
    // starts.
    Files::Write(host.Folder() / "host", fmt::format("127.0.0.1:{}", server.Options().BattlePort));
    host.Start({Files::ProgramFolder() / "skarnell", "--headless", "--data-dir", "data"});

    Engine engine({.Mode = EngineMode::Headless, .DataFolder = host.Folder() / "player"});
    const Ref<Node> player = Node::Create();
    player->Add<MainClient>();
    player->Add<PVPClient>();
    player->Add<BattleInfo>();
    TaskGroup tasks(&engine);
    // The inner Start comes first, because IServe takes the handle of the measuring task to know
    // when to stop.
    tasks.Start(IServe(&server, tasks.Start(IMeasure(&host))));
    engine.Run();

    Server::Room* room = server.Battles().RoomOf(GameData::MyPlayerInfo->id);
    // A figure counts only if the battle had a host. Without a room for this player, or with one
    // that still gives out a reservation, the program fails whatever the budgets say.
    const bool isHosted = room != nullptr && room->ReserveForHost() == nullptr;
    return isHosted ? Bench::Result() : EXIT_FAILURE;
}
