#include "battle/ai/ShipDriver.h"
#include "battle/flow/PVPMgr.h"
#include "data/GameData.h"
#include "engine/core/files/Files.h"
#include "engine/os/Device.h"
#include "net/PVPClient.h"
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

/// How far from its holder's last pose another client may show a ship. The client aims the pose's age and 0.3 s more
/// along the ship's course, and sails after that point at the ship's own speed for as long as it lies within a second
/// of that sailing and 3 units more; only a wider gap is blended shut. So a ship may trail its pose for good by nearly
/// a second's sailing, which at full speed is above 20 units.
float ShownWithin(const Msg::SyncTrans& pose) {
    constexpr float Lead = 0.3f;
    constexpr float Slack = 3;
    const float speed = std::abs(pose.movespeed());
    const float age = std::max(0.0f, PVPClient::CalDelay(pose.sendtime()));
    return std::hypot(speed, Slack) + speed * (age + Lead);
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
        ASSERT_TRUE(ship.Pose);
        EXPECT_LT(Distance(Vec2(seen.x, seen.z), ship.Position()), ShownWithin(*ship.Pose))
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

    // The host sends a pose for each of its nine ships every tenth of a second, and keeps its link throughout.
    const Server::Battlefield& field = FieldOf(rig);
    bool wasHandedBack = false;
    rig.RunUntil(
        [&] {
            wasHandedBack = wasHandedBack || Battle::VotesHits();
            return field.KillsOf(1) > 0 && field.KillsOf(2) > 0;
        },
        90);
    EXPECT_FALSE(wasHandedBack);
    EXPECT_TRUE(std::ranges::any_of(field.Fighters, [](const auto& ship) { return ship.TorpedoIdBase > 0; }));
    EXPECT_TRUE(std::ranges::any_of(field.Fighters, [](const auto& ship) { return ship.SkillReadyAt > 0; }));

    host.reset();
    rig.RunUntil(Battle::VotesHits);
    EXPECT_EQ(DrivenShips(), 9);
}
