/*
 * Lets troubles strike around a battle's end: on the results, on the way to the menu, in a chapter
 * and in the tutorial. The parameterized tests bring the game to such a moment, call the trouble's
 * Happen, wait for the recovery and compare the server's balances or progress with what the client
 * shows. Other tests kill the client and start it again on the same data through a child role, and
 * one loses the battle's result along with both links.
 */
#include "battle/flow/Battle.h"
#include "battle/pve/chapter/PVPMgrPve.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "server/battle/Room.h"
#include "tests/journeys/trouble/Troubles.h"
#include "tests/rig/game/BattleEnds.h"
#include "ui/menu/root/MenuMgr.h"

#include <gmock/gmock.h>

using testing::Contains;

namespace {

// The control case: the same journey undisturbed must end with the same balances.
const Trouble NoTrouble{"no trouble", [](GameRig&) {}};

// Compares three places that can drift apart: the server's account, the client's data and the
// numbers printed in the menu. It needs the menu scene, as it reads MenuMgr::Ins.
void ExpectTheBarToShow(GameRig& rig, const Balances& balances) {
    EXPECT_EQ(Balances::OnServer(rig), balances);
    EXPECT_EQ(Balances::InGame(), balances);
    EXPECT_EQ(MenuMgr::Ins->GoldText->PlainText(), std::to_string(balances.Gold));
    EXPECT_EQ(MenuMgr::Ins->GemText->PlainText(), std::to_string(balances.Gem));
}

void TapOnToTheMenu(GameRig& rig) {
    rig.TapThroughResults();
    AwaitRecovery(rig);
}

class GameOverTrouble : public testing::TestWithParam<Trouble> {};

TEST_P(GameOverTrouble, LeavesTheRewardsAsTheServerGaveThem) {
    GameRig rig;
    rig.EnterBattle(1);
    rig.RunFor(4);
    rig.TheServer().Battles().RoomOf(Battle::MyId())->Finish(Battle::MyTeam());
    rig.WaitFor("Record");
    rig.RunFor(1.1f);
    // Taken once the rewards are booked and before the trouble, so a reward lost or given twice
    // later shows as a difference.
    const Balances rewarded = Balances::OnServer(rig);

    GetParam().Happen(rig);
    TapOnToTheMenu(rig);
    ExpectTheBarToShow(rig, rewarded);
}

INSTANTIATE_TEST_SUITE_P(Trouble, GameOverTrouble,
                         testing::Values(NoTrouble, MainLinkCut, BattleLinkCut, ServerStalled, ServerRestarted),
                         NameOf);

class ReturnTrouble : public testing::TestWithParam<Trouble> {};

TEST_P(ReturnTrouble, EndsInTheMenu) {
    GameRig rig;
    rig.EnterMenu();
    const Balances before = Balances::OnServer(rig);
    Scenes::Load("to_menu");
    // Two steps leave the way to the menu unfinished, so the trouble strikes in the middle of it.
    rig.Step(2);

    GetParam().Happen(rig);
    rig.RunUntil([] { return Scenes::Current() == "menu1"; }, 150);
    AwaitRecovery(rig);
    ExpectTheBarToShow(rig, before);
}

INSTANTIATE_TEST_SUITE_P(Trouble, ReturnTrouble, testing::Values(ServerStalled, ServerRestarted), NameOf);

TEST(ChapterTrouble, ARestartedServerKeepsTheRunGoing) {
    GameRig rig;
    rig.EnterChapter();
    rig.RunFor(3);
    RestartTheServer(rig);
    rig.RunUntil(IsLoggedIn, 30);
    EXPECT_EQ(Scenes::Current(), "battle_pve1");

    // Sinks the first enemy by hand. The run must move on to level 2 both in the client and in the
    // account of the server that was restarted.
    PVPMgrPve::Ins->Enemys.at(0)->SetCurHP(0);
    rig.RunUntil([] { return BattleInfo::Ins->PveIndex == 2; }, 20);
    EXPECT_EQ(rig.StoredAccount().chapters().run().level(), 2);
}

CHILD_ROLE(BackInTheMenu) {
    GameRig rig({.DataFolder = argument});
    rig.LogIn();
    EXPECT_EQ(Scenes::Current(), "menu1");
    AwaitRecovery(rig);
}

TEST(ChapterTrouble, AClientRestartedInAChapterComesBackToTheMenu) {
    GameRig rig;
    rig.EnterChapter();
    rig.RunFor(3);
    rig.Restart(BackInTheMenu);
    EXPECT_EQ(rig.TheServer().Players().All().begin()->second.chapters().run().ship(), 1);
}

TEST(ReturnTrouble, AClientRestartedOnTheWayBackComesBackToTheMenu) {
    GameRig rig;
    rig.EnterBattle(1);
    rig.TheServer().Battles().RoomOf(Battle::MyId())->Finish(Battle::MyTeam());
    rig.WaitFor("Record");
    Scenes::Load("to_menu");
    rig.Step(2);
    rig.Restart(BackInTheMenu);
}

CHILD_ROLE(BackInTheTutorial) {
    GameRig rig({.DataFolder = argument});
    rig.LogIn();
    EXPECT_EQ(Scenes::Current(), "battle_guide");
    rig.RunFor(3);
    EXPECT_FALSE(rig.IsShown("PromptDialog"));
}

TEST(TutorialTrouble, AClientRestartedInTheFirstBattlePlaysItAgain) {
    GameRig rig({}, {.Guides = {1, 2}});
    rig.LogIn();
    rig.WaitForScene("battle_guide");
    rig.RunFor(5);
    rig.Restart(BackInTheTutorial);
    // Guide 1 is noted as done when the first battle ends, so the killed client must have left it
    // open for the next login.
    EXPECT_THAT(rig.TheServer().Players().All().begin()->second.guides_done(), testing::Not(Contains(1)));
}

class TutorialTrouble : public testing::TestWithParam<Trouble> {};

TEST_P(TutorialTrouble, IsMendedByTheFirstBattlesEnd) {
    GameRig rig({}, {.Guides = {1, 2}});
    rig.LogIn();
    rig.WaitForScene("battle_guide");
    rig.RunFor(2);
    GetParam().Happen(rig);
    rig.RunFor(3);
    EXPECT_EQ(Scenes::Current(), "battle_guide");
    // Leaving by the close button counts as the battle's end, and this is what gets guide 1 noted
    // as done.
    rig.Tap("CloseBtn");
    rig.Tap("PromptDialog/Btn1");
    rig.WaitForScene("menu1", 60);
    AwaitRecovery(rig);
    EXPECT_THAT(rig.StoredAccount().guides_done(), Contains(1));
}

INSTANTIATE_TEST_SUITE_P(Trouble, TutorialTrouble, testing::Values(MainLinkCut, ServerStalled, ServerRestarted),
                         NameOf);

} // namespace

namespace {

TEST(GameOverTrouble, AResultLostWithTheLinkIsAskedFor) {
    GameRig rig;
    rig.EnterBattle(1);
    rig.RunFor(4);
    BattleEnds::FillTheBar(rig, Battle::MyTeam(), 37);
    rig.Step();
    // The stall comes before the end of the battle, so that the result cannot slip out before both
    // links are cut. When the server goes on, the client has to reconnect and ask for it.
    rig.StallServer();
    BattleEnds::Finish(rig, Battle::MyTeam());
    rig.CutMainLink();
    rig.CutBattleLink();
    rig.StallServer(false);
    rig.WaitFor("Record", 40);
    // After the scoreboard's fade and its trophy reveal.
    rig.WaitFor("CupPanel", 10);
    rig.RunFor(1);
    rig.Shoot("trouble/lost_result");
    const Balances rewarded = Balances::OnServer(rig);
    TapOnToTheMenu(rig);
    ExpectTheBarToShow(rig, rewarded);
}

} // namespace
