#include "battle/flow/PVPMgr.h"
#include "bench/harness/Process.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/files/Files.h"
#include "engine/core/time/Clock.h"
#include "engine/os/Device.h"
#include "engine/scene/Scenes.h"
#include "tests/rig/game/GameRig.h"
#include "tests/support/ExpectedError.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

void LaunchHost(GameRig& rig, const std::string& hostFile) {
    std::filesystem::current_path(Device::DataFolder());
    ASSERT_TRUE(Files::Write(Device::DataFolder() / "host", hostFile));
    rig.Launch();
}

std::string AddressOf(GameRig& rig) {
    return fmt::format("127.0.0.1:{}\n", rig.TheServer().Options().BattlePort);
}

/// The real program keeps the wall clock's time. The rig's clock keeps pace with it: it never runs ahead, and on a busy
/// machine it falls behind only by what its own frames take, not by that and a frame's length more.
void RunInRealTimeUntil(GameRig& rig, const std::function<bool()>& isDone) {
    constexpr float Patience = 60;
    const auto wallClockAtStart = std::chrono::steady_clock::now();
    const double rigClockAtStart = Clock::Monotonic();
    rig.RunUntil(
        [&] {
            const std::chrono::duration<double> rigTime(Clock::Monotonic() - rigClockAtStart);
            std::this_thread::sleep_until(wallClockAtStart + rigTime);
            return isDone();
        },
        Patience);
}

} // namespace

CHILD_ROLE(Host) {
    GameRig rig({.Headless = true});
    LaunchHost(rig, argument);
    rig.WaitForScene("battle1_1");
    rig.RunUntil([] { return BattleInfo::Ins->IsAIHolder; });

    const ExpectedError farewell("程序退出");
    rig.RunUntil(Engine::IsQuitting, 30);
}

CHILD_ROLE(HostWithoutAServer) {
    GameRig rig({.Headless = true});
    LaunchHost(rig, "127.0.0.1:1");
    rig.RunUntil(Engine::IsQuitting, 1);
}

CHILD_ROLE(HostThatIsRefused) {
    GameRig rig({.Headless = true});
    LaunchHost(rig, argument);
    const ExpectedError farewell("程序退出");
    rig.RunUntil(Engine::IsQuitting, 30);
    EXPECT_EQ(Scenes::Current(), "loading2");
}

TEST(Host, TakesTheBotsOverAndQuitsWithItsLink) {
    GameRig rig;
    rig.StartClient(HostWithoutAServer)->Finish();

    rig.EnterBattle(1);
    rig.RunUntil([] { return BattleInfo::Ins->IsAIHolder; });
    const auto host = rig.StartClient(Host, AddressOf(rig));
    rig.RunUntil([] { return !BattleInfo::Ins->IsAIHolder; });
    rig.RunFor(10);
    EXPECT_FALSE(host->HasEnded());
    rig.CutBattleLink();
    host->Finish(1);
}

TEST(Host, QuitsWhenItsBattleEndsBeforeItIsLetIn) {
    GameRig rig;
    rig.EnterBattle(1);
    const std::int64_t player = GameData::MyPlayerInfo->id;
    bool isAbandoned = false;
    // The battle ends in the very work of the server that offers the host its place, so the host's answer, which may
    // come within the same frame of the rig, always finds the battle over.
    rig.AfterServerWork([&] {
        Server::Room* room = rig.TheServer().Battles().RoomOf(player);
        if (room != nullptr && room->IsOfferedToHost()) {
            room->Abandon();
            isAbandoned = true;
        }
    });
    const auto host = rig.StartClient(HostThatIsRefused, AddressOf(rig));
    rig.RunUntil([&] { return isAbandoned; });
    // The host is another program, which a loaded machine may keep waiting for a while.
    host->Finish(5);
    rig.AfterServerWork({});
}

TEST(Host, TheRealProgramHoldsABattleAndExitsWhenItsLinkCloses) {
    GameRig rig;
    rig.EnterBattle(1);
    const Server::Battlefield& field = rig.TheServer().Battles().RoomOf(GameData::MyPlayerInfo->id)->Field();
    const auto damageDealt = [&] {
        int damage = 0;
        for (const Server::Fighter& ship : field.Fighters) {
            damage += ship.Record.dps();
        }
        return damage;
    };
    rig.RunUntil([&] { return damageDealt() > 0; }, 60);

    Process host;
    ASSERT_TRUE(Files::Write(host.Folder() / "host", AddressOf(rig)));
    host.Start({Files::ProgramFolder() / "skarnell", "--headless", "--data-dir", "data"});
    RunInRealTimeUntil(rig, [] { return !BattleInfo::Ins->IsAIHolder; });

    // What the former holder fired has landed by then.
    const double settled = field.Now + 4;
    RunInRealTimeUntil(rig, [&] { return field.Now > settled; });
    const int before = damageDealt();
    RunInRealTimeUntil(rig, [&] { return damageDealt() > before; });
    EXPECT_FALSE(BattleInfo::Ins->IsAIHolder);
    EXPECT_FALSE(host.ExitCode());

    rig.CutBattleLink();
    RunInRealTimeUntil(rig, [&] { return host.ExitCode().has_value(); });
    EXPECT_EQ(host.ExitCode(), EXIT_SUCCESS);
}
