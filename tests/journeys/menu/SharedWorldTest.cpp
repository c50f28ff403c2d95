/*
 * Checks what one player learns of others through the lobby server. In the first test a second
 * client, started as a child role, logs in and goes into a battle, while the first only listens
 * for the pushes about it. The second test fills the server with seeded players, asks for the
 * rankings and moves the server's clock between two requests.
 */
#include "data/GameData.h"
#include "net/MainClient.h"
#include "server/lobby/Seeding.h"
#include "server/records/FriendRecords.h"
#include "tests/rig/game/GameRig.h"

#include <gtest/gtest.h>

namespace {

CHILD_ROLE(GoesToSea) {
    GameRig rig;
    rig.LogIn("Starbuck");
    rig.WaitForScene("menu1");
    rig.EnterBattle(1);
    rig.RunFor(20);
}

TEST(SharedWorld, AFriendSeesAnotherComeOnlineAndGoIntoABattleThroughAPush) {
    GameRig rig;
    rig.EnterMenu();
    // The friendship is stored for the id that the next new player gets, before that player
    // exists, so even the first push has a friend to go to.
    const Server::PlayerId starbuck = rig.TheServer().Players().NextId();
    Server::FriendRecords::Befriend(rig.TheServer().Records(), GameData::MyPlayerInfo->id, starbuck);
    std::vector<int> states;
    const Object listener;
    MainClient::Ins->OnFriendStateChange.Join(&listener, [&](const Msg::NotifyFriendStateChange& change) {
        EXPECT_EQ(change.friendid(), starbuck);
        states.push_back(change.state());
    });

    const auto other = rig.StartClient(GoesToSea);
    rig.RunUntil([&] { return !states.empty() && states.back() == -2; }, 60);
    EXPECT_EQ(states.front(), 0);
}

TEST(SharedWorld, ANewPlayerOnAFreshServerFindsFullRankings) {
    GameRig rig({}, {.SeededPlayers = Server::Seeding::WorldPlayers});
    rig.EnterMenu();
    rig.RunUntil([] { return !GameData::FriendRankList.empty(); });
    EXPECT_EQ(GameData::FriendRankList.front()->id(), GameData::MyPlayerInfo->id);

    const auto weekly = rig.Await(MainClient::Ins->WeeklyRankMembers());
    EXPECT_EQ(weekly.players_size(), Server::Seeding::WorldPlayers + 1);
    const auto season = rig.Await(MainClient::Ins->TotalRankMembers(false));
    EXPECT_EQ(season.players_size(), Server::Seeding::WorldPlayers + 1);
    EXPECT_GT(season.players(0).score(), season.players(season.players_size() - 1).score());

    // The server's clock moves on its own; the week's end comes a day nearer, or the next one is six days off.
    constexpr std::int64_t Day = 24 * 3600;
    rig.MoveServerClock(Day);
    const std::int64_t later = rig.Await(MainClient::Ins->WeeklyRankMembers()).refreshtime();
    // From 5 days left to 4: (5 - 4 + 7) % 7 = 1. Across the week's end, from 0.5 to 6.5: (0.5 -
    // 6.5 + 7) % 7 = 1 as well.
    EXPECT_EQ((weekly.refreshtime() - later + 7 * Day) % (7 * Day), Day);
}

} // namespace
