#include "battle/flow/Battle.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Clock.h"
#include "engine/core/time/Time.h"
#include "engine/os/Device.h"
#include "engine/scene/Scenes.h"
#include "server/battle/Room.h"
#include "server/world/Schedule.h"
#include "tests/rig/game/ActivePlayer.h"
#include "tests/rig/game/GameRig.h"
#include "ui/battle/results/Results.h"

#include <gtest/gtest.h>

namespace {

/// When the only player of a deathmatch quits the game.
constexpr float LeavesAfter = 25;

/// The game started again once the battle that he left is over.
CHILD_ROLE(BackAfterTheEnd) {
    GameRig rig({.DataFolder = argument});
    rig.LogIn();
    rig.WaitForScene("battle_gameover_b");
    rig.RunUntil([&] { return rig.IsShown("LeftWord"); }, 10);
    // Nobody won it: neither side reads victory.
    EXPECT_EQ(rig.TextOf("LeftWord"), "失败");
    EXPECT_EQ(rig.TextOf("RightWord"), "失败");
    rig.RunFor(1.5f);
    rig.Shoot("absence/missed_result_of_a_left_battle");
}

/// Whether his side leads by kills, or by damage where the kills are level: the side that would win if the battle
/// ended now.
bool IsAhead(GameRig& rig) {
    const Server::Room* room = rig.TheServer().Battles().RoomOf(GameData::MyPlayerInfo->id);
    std::map<int, std::pair<int, int>> standings;
    for (const Server::Fighter& ship : room->Field().Fighters) {
        auto& [kills, damage] = standings[ship.Team()];
        kills += ship.Record.kills();
        damage += ship.Record.dps();
    }
    const int own = Battle::MyTeam();
    return standings[own] > standings[3 - own];
}

} // namespace

TEST(Leaving, TheOnlyPlayerWhoQuitsADeathmatchWinsNothingByIt) {
    GameRig rig;
    rig.EnterBattle(ModeNumber::DeathMatch);
    // He fights, and leaves while his side is ahead.
    ActivePlayer player(rig, 1);
    const auto mayLeave = [&] { return Clock::Monotonic() > BattleInfo::Ins->BeginTime + LeavesAfter && IsAhead(rig); };
    for (float waited = 0; waited < 120 && !mayLeave(); waited += Time::Delta()) {
        player.Act();
        rig.Step();
    }
    player.LetGo();
    ASSERT_TRUE(mayLeave());
    const Server::Account before = rig.StoredAccount();
    const auto battleSeconds = static_cast<float>(CfgMgr::Settings<Config::game_config>()->stronghold_dur());
    const std::int64_t me = GameData::MyPlayerInfo->id;
    rig.Quit();
    rig.RunUntil([&] { return rig.TheServer().Battles().RoomOf(me) == nullptr; }, battleSeconds);
    const Msg::GameOver& missed = rig.TheServer().Players().All().at(me).unseen_result().mgo();
    const auto own = std::ranges::find(missed.records(), me, &Msg::BattleRecord::playerid);
    ASSERT_NE(own, missed.records().end());
    EXPECT_EQ(missed.winteam(), 0) << "nobody attended it as it ended";
    rig.StartClient(BackAfterTheEnd, Device::DataFolder())->Finish();

    const Server::Account& after = rig.TheServer().Players().All().at(me);
    EXPECT_LE(after.player().score(), before.player().score());
    EXPECT_EQ(after.player().wintimes(), before.player().wintimes());
    EXPECT_EQ(after.chests_size(), before.chests_size());
}

/// His battle link is lost for good: the battle goes on without him and ends with nobody in it, so it is void. The
/// game tells him so and shows no result, but the battle pays him as beaten; he first sees that gold in the result
/// that the server kept for his next login, here after the server was down until the next day.
TEST(Leaving, ThePlayerOfAVoidBattleSeesWhatItPaidAtHisNextLogin) {
    GameRig rig;
    rig.EnterBattle(ModeNumber::DeathMatch);
    const std::int64_t me = GameData::MyPlayerInfo->id;
    const std::int64_t goldBefore = rig.StoredAccount().player().gold();
    rig.RefuseBattleLinks(true);
    rig.CutBattleLink();
    const auto battleSeconds = static_cast<float>(CfgMgr::Settings<Config::game_config>()->stronghold_dur());
    rig.RunUntil([&] { return rig.IsShown("PromptDialog/Btn1"); }, battleSeconds + 60);
    EXPECT_EQ(rig.TextOf("PromptDialog/ContentText"), "战斗已失效，请返回港口");
    // The prompt opens.
    rig.RunFor(1);
    rig.Shoot("absence/void_battle");

    const Msg::CheckGameOverA& kept = rig.StoredAccount().unseen_result();
    EXPECT_EQ(kept.mgo().winteam(), 0);
    const auto own = std::ranges::find(kept.mgo().records(), me, &Msg::BattleRecord::playerid);
    ASSERT_NE(own, kept.mgo().records().end());
    const int paid = own->rewardgold();
    EXPECT_GT(paid, 0);
    EXPECT_EQ(rig.StoredAccount().player().gold(), goldBefore + paid);

    rig.RefuseBattleLinks(false);
    rig.Tap("PromptDialog/Btn1");
    rig.WaitForScene("menu1");
    rig.MoveServerClock(Server::Schedule::Day);
    rig.KillServer();
    rig.RunFor(40);
    rig.StartServer();
    rig.WaitForScene("battle_gameover_b", 90);
    for (float waited = 0; waited < 30 && !rig.IsShown("ClanBattleGemText"); waited += 0.5f) {
        if (rig.CanReach("Foot/Ok")) {
            rig.Tap("Foot/Ok");
        }
        rig.RunFor(0.5f);
    }
    rig.RunFor(1.3f);
    EXPECT_EQ(rig.TextOf("ClanBattleGemText"), Results::Gain(paid));
    rig.Shoot("absence/void_battle_paid_after_the_outage");
    rig.TapThroughResults();
    EXPECT_FALSE(rig.TheServer().Players().All().at(me).has_unseen_result());
}
