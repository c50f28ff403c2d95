/*
 * Takes a player through the loading scene into a battle or a chapter and through to_menu back
 * again, with the failures on either way. StartMatch joins a match and loads the scene; the tests
 * then run the clock and check the scene, BattleInfo and GameData. Restarts are played by the
 * CHILD_ROLE functions, which log in from the data folder they are given, while the parent changes
 * the room on its server between them.
 */
#include "ui/startup/loading/BattleEntry.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "net/PVPClient.h"
#include "tests/rig/game/GameRig.h"

#include <gtest/gtest.h>

namespace {

/// Leaves the rig in the loading scene's first frame.
void StartMatch(GameRig& rig) {
    rig.TheServer().Options().Mode = 1;
    // The join is awaited before the scene loads, and callers read GameData::RoomID as soon as
    // this function returns.
    rig.Await(MainClient::Ins->JoinMatch(1));
    Scenes::Load("loading");
    rig.Step();
}

} // namespace

CHILD_ROLE(Rejoining) {
    GameRig rig({.DataFolder = argument});
    rig.LogIn();
    EXPECT_EQ(Scenes::Current(), "loading");
    EXPECT_TRUE(rig.ShowsText("返回战场"));
    EXPECT_FALSE(GameData::IsGuide);
    rig.WaitForScene("battle1_1");
}

CHILD_ROLE(AfterTheBattle) {
    GameRig rig({.DataFolder = argument});
    rig.LogIn();
    EXPECT_EQ(Scenes::Current(), "loading");
    EXPECT_EQ(BattleEntry::SceneName(), "battle_gameover_b");
    EXPECT_EQ(rig.TextOf("Name"), "据点争夺");
    EXPECT_FALSE(GameData::IsGuide);
    EXPECT_FALSE(PVPClient::Ins);
}

TEST(BattleEntry, AMatchLoadsAndTheWayBackFetchesThePlayerAnew) {
    GameRig rig;
    rig.EnterMenu();
    StartMatch(rig);
    rig.RunFor(2.5f);
    EXPECT_EQ(rig.TextOf("Name"), "据点争夺");
    rig.Shoot("startup/loading");
    // With the 2.5 seconds above this makes 4.4 seconds of loading, and the battle has to follow
    // within another 0.5.
    rig.RunFor(1.9f);
    EXPECT_EQ(Scenes::Current(), "loading");
    rig.WaitForScene("battle1_1", 0.5f);
    EXPECT_EQ(BattleInfo::Ins->MyInfo->Id, GameData::MyPlayerInfo->id);

    const Server::PlayerId me = GameData::MyPlayerInfo->id;
    rig.TheServer().Battles().RoomOf(me)->Excuse(me);
    // The edit is made on the server alone, so the client can show 77 only if to_menu fetches the
    // player again.
    rig.TheServer().Players().Edit(me, [](Server::Account& account) { account.mutable_player()->set_gold(77); });
    Scenes::Load("to_menu");
    rig.RunFor(0.8f);
    rig.Shoot("startup/to_menu");
    rig.WaitForScene("menu1", 2);
    EXPECT_EQ(GameData::MyPlayerInfo->gold, 77);
    EXPECT_FALSE(BattleInfo::Ins);
}

TEST(BattleEntry, ARestartReturnsToTheBattleOrItsResultEvenBeforeAPendingGuide) {
    GameRig rig({}, {.Guides = {1}});
    rig.EnterBattle(1);
    const Server::PlayerId me = GameData::MyPlayerInfo->id;
    // Leaves a guide pending, so the restarted program has to choose between the guide and the
    // battle; both child roles expect IsGuide to be false.
    rig.TheServer().Players().Edit(me, &Server::Account::clear_guides_done);
    rig.Restart(Rejoining);
    // The room ends between the two restarts, so the second child finds a result where the first
    // found a running battle.
    rig.TheServer().Battles().RoomOf(me)->Finish(1);
    rig.RunFor(1);
    rig.Restart(AfterTheBattle);
}

TEST(BattleEntry, ARoomThatCannotBeEnteredLeadsBackToTheMenu) {
    struct Case {
        const char* Trouble;
        std::function<void(GameRig&)> Cause;
        // Counted from the moment Cause returns, not from the loading of the scene.
        float WithinSeconds;
        // Whether the client itself must list the room in BadRooms: not when it never reached the
        // server, but when it was refused or dropped.
        bool MarksRoom;
    };
    const std::vector<Case> cases{
        {"no battle server", [](GameRig&) { GameData::PVPServerPort = 1; }, 1, false},
        {"refused",
         [](GameRig& rig) {
             const Server::PlayerId me = GameData::MyPlayerInfo->id;
             rig.TheServer().Battles().RoomOf(me)->Excuse(me);
         },
         1, true},
        {"dropped before the battle begins",
         [](GameRig& rig) {
             // While the server stalls, the link can stand without the battle beginning, which is
             // the moment at which it has to be cut.
             rig.StallServer();
             rig.RunUntil([] { return PVPClient::Ins && PVPClient::Ins->Connected(); });
             PVPClient::Ins->Cut();
             rig.StallServer(false);
         },
         1, true},
    };
    GameRig rig;
    rig.EnterMenu();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Trouble);
        StartMatch(rig);
        const std::int64_t room = GameData::RoomID;
        test.Cause(rig);
        rig.RunUntil([] { return Scenes::Current() == "menu1"; }, test.WithinSeconds);
        EXPECT_EQ(std::ranges::count(GameData::BadRooms, room) > 0, test.MarksRoom);
        // Done after the check, so that it cannot influence it; the next round then starts with
        // this room listed, even in the case where the client does not list it.
        GameData::BadRooms.push_back(room);
        rig.RunFor(1);
    }
}

TEST(BattleEntry, AnEntryThatIsNeverAnsweredEndsAfterTwentySeconds) {
    GameRig rig;
    rig.EnterMenu();
    rig.StallServer();
    GameData::IsTraning = true;
    Scenes::Load("loading");
    // Still loading at 19.5 seconds and back in the menu by 20.5 puts the limit at about twenty.
    rig.RunFor(19.5f);
    EXPECT_EQ(Scenes::Current(), "loading");
    rig.RunUntil([] { return Scenes::Current() == "menu1"; }, 1);
}

TEST(BattleEntry, AChapterIsStartedAndContinued) {
    GameRig rig({.Size = {1680, 720}});
    rig.EnterMenu([](Server::Account& account) { account.mutable_chapters()->set_chapters_cleared(4); });
    GameData::BattleMode = GameConfig::BM_Pve;
    // Ship 1 starts the chapter; 0 names no ship, so the second round has to take ship 1 from the
    // stored run.
    for (const int shipId : {1, 0}) {
        GameData::UseShipId = shipId;
        Scenes::Load("loading");
        rig.RunFor(2);
        EXPECT_EQ(rig.TextOf("Name"), "黄金护航队");
        EXPECT_EQ(BattleInfo::Ins->PveShipId, 1);
        EXPECT_EQ(BattleInfo::Ins->PveIndex, 1);
        EXPECT_GT(BattleInfo::Ins->PveRemainingTime, 0);
        EXPECT_EQ(rig.StoredAccount().chapters().run().ship(), 1);
        // Wiped so that the second round cannot pass on the value left by the first.
        BattleInfo::Ins->PveShipId = 0;
    }
    rig.Shoot("startup/loading_chapter_wide");

    // A copy, so the coating tried below does not change the player's own ship.
    MyShip ship = *GameData::AllShips.at(1);
    const int plain = BattleEntry::StartingHp(ship);
    EXPECT_EQ(plain, GameData::GetShipCurHp(1, ship.Grade, ship.Lv, false));
    // A coating whose time is not set adds nothing; with 60 seconds left it raises the starting
    // value.
    ship.CoatingId = 1;
    EXPECT_EQ(BattleEntry::StartingHp(ship), plain);
    ship.CoatingOverTime = DateTime::Now() + Duration::FromSeconds(60);
    EXPECT_GT(BattleEntry::StartingHp(ship), plain);
}

TEST(BattleEntry, TheWayBackMendsALostLinkOrEndsAtTheLogin) {
    GameRig rig;
    rig.EnterMenu();
    Scenes::Load("to_menu");
    rig.RunFor(0.2f);
    rig.CutMainLink();
    rig.WaitForScene("menu1", 4);
    EXPECT_TRUE(GameData::HasChannelLogin);

    Scenes::Load("to_menu");
    rig.Step();
    // Unlike the cut link above, a dead server cannot be reached again, so the way back must give
    // up and end at the login, for which it gets up to 121 seconds.
    rig.KillServer();
    rig.WaitForScene("login", 121);
}
