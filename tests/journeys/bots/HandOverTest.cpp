#include "battle/ai/ShipDriver.h"
#include "battle/flow/PVPMgr.h"
#include "data/GameData.h"
#include "engine/core/files/Files.h"
#include "engine/os/Device.h"
#include "tests/rig/game/GameRig.h"

#include <gtest/gtest.h>

namespace {

int DrivenShips() {
    return static_cast<int>(std::ranges::count_if(PVPMgr::Ins->Ships, [](const auto& entry) {
        const Ref<ShipDriver> driver = entry.second->template Get<ShipDriver>();
        return driver && driver->Enabled();
    }));
}

Server::Battlefield& FieldOf(GameRig& rig) {
    return rig.TheServer().Battles().RoomOf(GameData::MyPlayerInfo->id)->Field();
}

int BotDamage(const Server::Battlefield& field) {
    int damage = 0;
    for (const Server::Fighter& ship : field.Fighters) {
        damage += ship.Entry.isai() ? ship.Record.dps() : 0;
    }
    return damage;
}

} // namespace

CHILD_ROLE(Rival) {
    GameRig rig;
    rig.LogIn("Starbuck");
    rig.EnterBattle(ModeNumber::Stronghold);
    rig.RunFor(600);
}

CHILD_ROLE(BotHost) {
    GameRig rig({.Headless = true});
    std::filesystem::current_path(Device::DataFolder());
    ASSERT_TRUE(Files::Write(Device::DataFolder() / "host", argument));
    rig.Launch();
    rig.RunFor(600);
}

TEST(HandOver, WhenTheHolderLeavesTheOtherClientSailsHisShipAndTheBots) {
    GameRig rig({}, {.MatchWaitSeconds = 20});
    rig.EnterMenu();
    auto rival = rig.StartClient(Rival);
    rig.EnterBattle(ModeNumber::Stronghold);
    Server::Battlefield& field = FieldOf(rig);
    const auto other = std::ranges::find_if(
        field.Fighters, [](const Server::Fighter& ship) { return !ship.Entry.isai() && ship.Id() != Battle::MyId(); });
    ASSERT_NE(other, field.Fighters.end());
    rig.RunUntil([&] { return other->Pose && field.Now > 1; }, 20);

    // Whoever was there first, a cut makes the rival the holder.
    PVPClient::Ins->Cut();
    rig.RunFor(5);
    ASSERT_TRUE(Battle::IsLinkUp());
    ASSERT_FALSE(Battle::VotesHits());
    EXPECT_EQ(DrivenShips(), 0);
    rig.RunUntil([&] { return BotDamage(field) > 0; }, 30);
    for (const Server::Fighter& ship : field.Fighters) {
        const Vec3 seen = PVPMgr::Ins->FindShip(ship.Id())->Position();
        EXPECT_LT(Distance(Vec2(seen.x, seen.z), ship.Position()), 20)
            << "both clients see ship " << ship.Id() << " alike";
    }

    rival.reset();
    rig.RunUntil(Battle::VotesHits);
    rig.Step();
    EXPECT_EQ(DrivenShips(), 9);
    const int before = BotDamage(field);
    rig.RunUntil([&] { return other->Record.dps() > 0 && BotDamage(field) > before; }, 60);
}

TEST(HandOver, UnderAHeadlessHostTheBotsUseAllTheirWeapons) {
    GameRig rig;
    rig.EnterBattle(ModeNumber::Stronghold);
    rig.RunUntil(Battle::VotesHits);
    auto host = rig.StartClient(BotHost, fmt::format("127.0.0.1:{}", rig.TheServer().Options().BattlePort));
    rig.RunUntil([] { return !Battle::VotesHits(); });
    EXPECT_EQ(DrivenShips(), 0);

    const Server::Battlefield& field = FieldOf(rig);
    rig.RunUntil([&] { return field.KillsOf(1) > 0 && field.KillsOf(2) > 0; }, 90);
    EXPECT_TRUE(std::ranges::any_of(field.Fighters, [](const auto& ship) { return ship.TorpedoIdBase > 0; }));
    EXPECT_TRUE(std::ranges::any_of(field.Fighters, [](const auto& ship) { return ship.SkillReadyAt > 0; }));

    host.reset();
    rig.RunUntil(Battle::VotesHits);
    EXPECT_EQ(DrivenShips(), 9);
}
