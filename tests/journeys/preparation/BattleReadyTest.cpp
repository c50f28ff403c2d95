/*
 * Plays the road from the menu to a battle: choosing a mode, a ship and a captain, then waiting,
 * with the ways in which that wait is cancelled or runs out. The tests tap through the screens and
 * compare what is shown with the client's data, the battle's data and the stored account. Event
 * matches and room notices are put straight into the client by two helpers, so their times and
 * numbers are known exactly. The client's data is shared by the whole process, so a room entered
 * by hand has to be left again at the end.
 */
#include "config/CfgMgr.h"
#include "data/Presence.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "tests/journeys/preparation/PreparationRig.h"
#include "ui/fleet/ready/BattleReadySceneMgr.h"
#include "ui/menu/match/WaitBattleBeginMgr.h"

#include <gtest/gtest.h>

namespace {

// The offsets are seconds from now. The announced match replaces the whole list, and the returned
// pointer is the very object in it, so a test can still fill in ships and captains afterwards.
Shared<MyActiveMatchInfo> AnnounceMatch(ActiveMatchKind kind, int param, int opensIn, int closesIn) {
    const auto match = MakeShared<MyActiveMatchInfo>();
    match->type = static_cast<int>(kind);
    match->param = param;
    match->nextBeginTime = DateTime::Now() + Duration::FromSeconds(opensIn);
    match->curEndTime = DateTime::Now() + Duration::FromSeconds(closesIn);
    match->settlementTime = DateTime::Now() + Duration::FromSeconds(200'000);
    GameData::ActiveMatchList = {match};
    return match;
}

template <class Message>
void Push(const Message& message) {
    // A failed ASSERT leaves this function but not the test that called it, and it needs a
    // function that returns void.
    ASSERT_TRUE(MainClient::Ins->OpFuncs.Dispatch(MsgTypeOf<Message>, Common::PackMsg(message)));
}

} // namespace

TEST(BattleReady, TheChosenShipAndCaptainSail) {
    PreparationRig rig({}, {.Mode = 1});
    rig.StandInMenu();
    rig.OpenModeChoice();
    // The server's calendar always has an event match open or opening.
    EXPECT_TRUE(rig.IsShown("Btn4/Countdown"));
    rig.Photograph("modes");
    rig.Tap("ChooseBattleMode/Btn1");
    rig.WaitFor("Ship1");
    EXPECT_FALSE(rig.IsShown("Ship7"));

    // Ship 6 has no captain, so the fight button must bring up a prompt instead of starting the
    // wait.
    rig.Tap(rig.ScrollTo("Ship6"));
    rig.Tap("BattleReadyPanel/FightBtn");
    rig.WaitFor("PromptDialog");
    EXPECT_TRUE(rig.ShowsText("还没有船长"));
    rig.Tap("PromptDialog/Btn1");

    rig.Tap(rig.ScrollTo("Ship4"));
    EXPECT_EQ(MenuMgr::Ins->CurShipId, 4);
    EXPECT_EQ(rig.FindAll("CannonStar").size(), 4);
    rig.Tap("CaptainBtn");
    rig.Tap("ChangeCaptainPanel/Captain5");
    EXPECT_FALSE(rig.IsShown("ChangeCaptainPanel/Captain8"));
    rig.Photograph("captains");
    rig.Tap("Hire");
    rig.Photograph("ready");

    rig.Tap("BattleReadyPanel/FightBtn");
    rig.WaitFor("WaitBeginBattle");
    rig.Photograph("waiting");
    rig.WaitForScene("battle1_1");
    EXPECT_EQ(BattleInfo::Ins->MyInfo->ShipCfgId, 4);
    EXPECT_EQ(BattleInfo::Ins->MyInfo->CaptainCfgId, 5);
}

TEST(BattleReady, TheBackKeyUnwindsButLeavesTheWait) {
    PreparationRig rig({.Size = {1024, 768}});
    rig.StandInMenu();
    rig.OpenModeChoice();
    rig.PressBack();
    rig.RunFor(0.5F);
    EXPECT_EQ(MenuMgr::Ins->DialogPanel->ChildCount(), 0);

    rig.ChooseMode("Btn1", "BattleReadyPanel");
    rig.Tap("BattleReadyPanel/FightBtn");
    rig.WaitFor("WaitBeginBattle");
    // The wait must survive the back key: the cancel button tapped next would otherwise be gone.
    rig.PressBack();
    rig.Tap("CancelBtn");
    rig.RunFor(8);
    ASSERT_TRUE(rig.CanReach("BattleReadyPanel/FightBtn"));

    rig.Tap(rig.ScrollTo("Ship6"));
    Finger bond = rig.Press("Ratings/YokeSkillBg");
    rig.Photograph("bond");
    // The tips are checked at full size while the finger is still down, before it is lifted.
    EXPECT_EQ(rig.WaitFor("Ratings/Tips")->LocalScale().x, 1);
    bond.Lift();
    rig.Tap("CaptainBtn");
    rig.RunFor(1);
    rig.PressBack();
    rig.RunFor(1);
    EXPECT_TRUE(rig.CanReach("CaptainBtn"));
    rig.PressBack();
    rig.WaitFor("MainPanel");
    // Ship 6 was chosen on the ready screen but not sailed, so going back must restore the
    // account's own ship.
    EXPECT_EQ(MenuMgr::Ins->CurShipId, GameData::MyPlayerInfo->nowShip);
}

TEST(BattleReady, EachShipHasItsCrewForm) {
    PreparationRig rig({.Size = {1024, 768}});
    rig.StandInMenu();
    // The name holds markup signs, and the label must show them letter for letter instead of
    // reading them as a style.
    GameData::CrewFormList.at(1)->set_name("<size=90>[[ok]]");
    rig.ChooseMode("Btn1", "BattleReadyPanel");
    rig.Tap("FormBtn");
    rig.Photograph("ready_4x3");
    rig.Tap(rig.FindAll("FormsPanel/Form").at(1));
    rig.RunUntil([&] { return !rig.IsShown("FormsPanel"); });
    EXPECT_EQ(rig.TextOf("FormName"), "<size=90>[[ok]]");
    // The second form in the list is stored as 2, so the stored index counts from one. Ship 2
    // still shows another form, since the choice belongs to one ship.
    EXPECT_EQ(rig.StoredAccount().ships(0).crewformindex(), 2);
    rig.Tap("Ship2");
    EXPECT_EQ(rig.TextOf("FormName"), "船员编队1");
}

TEST(BattleReady, AWaitWithoutAMatchTimesOut) {
    PreparationRig rig;
    rig.StandInMenu();
    GameData::IsGuildBattle = true;
    // The dialog is opened directly, without asking the server for a match, so nothing but the
    // time limit can end the wait.
    MenuMgr::Ins->ShowDialog("WaitBeginBattle");
    const int limit = CfgMgr::Settings<Config::game_config>()->fight_wait_time();
    rig.RunFor(static_cast<float>(limit) + 0.5F);
    // Half a second past the limit the label shows the limit itself, so it counts up from the
    // start of the wait. The format pads to two digits, 9 becoming 09.
    EXPECT_EQ(rig.TextOf("RemainingTime"), fmt::format("{:02}", limit));
    rig.WaitFor("PromptDialog", 1);
    EXPECT_FALSE(rig.IsShown("WaitBeginBattle"));
}

TEST(BattleReady, OnlyTheHostOfItsOwnRoomCancelsATeamsWait) {
    PreparationRig rig;
    rig.StandInMenu();
    int cancellations = 0;
    Presence::TeamBattle.Enter(MenuMgr::Ins.Get());
    Presence::TeamBattle.CancelBattle.Join(MenuMgr::Ins.Get(), [&] { ++cancellations; });
    MenuMgr::Ins->ShowDialog("WaitBeginBattle")->Get<WaitBattleBeginMgr>()->SetRoomId(7);
    EXPECT_FALSE(rig.IsShown("CancelBtn"));

    Msg::NotifyHostCancelTeamBattle notice;
    // The notice for room 8 comes first and must leave the wait for room 7 open. The count of one
    // afterwards shows that the foreign notice was not taken as a cancellation either.
    for (const int room : {8, 7}) {
        notice.set_roomid(room);
        Push(notice);
        rig.Step();
        EXPECT_EQ(rig.IsShown("WaitBeginBattle"), room != 7);
    }
    EXPECT_EQ(cancellations, 1);
}

TEST(BattleReady, TrainingLendsAnyShipAndCaptain) {
    PreparationRig rig({.Size = {1680, 720}}, {.Mode = 1});
    rig.StandInMenu();
    rig.OpenModeChoice();
    rig.Tap("Training");
    rig.Tap("PromptDialog/Btn1");
    rig.WaitFor("Ship15");
    rig.Tap(rig.ScrollTo("Ship15"));
    rig.Tap("CaptainBtn");
    rig.Tap("ChangeCaptainPanel/Captain16");
    rig.Photograph("captains_21x9");
    rig.Tap("Hire");
    rig.Photograph("ready_21x9");
    // The captain picked in training is lent for the battle: the player's own ship 15 still has
    // none.
    EXPECT_EQ(GameData::AllShips.at(15)->CaptainId, 0);

    rig.Tap("BattleReadyPanel/FightBtn");
    rig.WaitForScene("battle1_1");
    EXPECT_EQ(BattleInfo::Ins->MyInfo->ShipCfgId, 15);
    EXPECT_EQ(BattleInfo::Ins->MyInfo->CaptainCfgId, 16);
}

TEST(BattleReady, ModesAreLockedAndEventMatchesCountDown) {
    PreparationRig rig;
    rig.StandInMenu();
    // 90,061 seconds are 86,400 + 3,600 + 60 + 1, a digit in each place of the countdown. The next
    // opening lies later still, at 100,000, so once the date has moved to the close the label must
    // count towards that opening.
    const auto match = AnnounceMatch(ActiveMatchKind::OneShip, 9, 100'000, 90'061);
    // One fight short of the configured number is the smallest gap that must still keep the mode
    // locked.
    GameData::MyPlayerInfo->fightTimes = CfgMgr::Settings<Config::unlock_sys>()->team_battle() - 1;
    GameData::MyPlayerInfo->bestScore = 0;
    rig.OpenModeChoice();
    EXPECT_EQ(rig.TextOf("Btn4/RemainingTime"), "1天 01:01:01");
    rig.Photograph("modes_locked");
    rig.Tap("ChooseBattleMode/Btn3");
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("PvePanel"));

    rig.MoveDate(90'061);
    rig.Step();
    EXPECT_EQ(rig.TextOf("Btn4/RemainingLabel"), "距离开启");
}

TEST(BattleReady, AnEventMatchDecidesWhatIsOnOffer) {
    PreparationRig rig;
    rig.StandInMenu();

    const FleetOffer lent(AnnounceMatch(ActiveMatchKind::OneShip, 15, 0, 60), false);
    ASSERT_EQ(lent.Ships.size(), 1);
    EXPECT_EQ(lent.Ships[0]->Lv, CfgMgr::GetRecordByQuality<Config::ship_cost>(4)->start_lv());

    const auto duel = AnnounceMatch(ActiveMatchKind::TopLevel, 0, 0, 60);
    // The two lists pair up by place: ship 4 with captain 3, ship 2 with captain 7. The first ship
    // named is also the one preferred.
    duel->shipIds = {4, 2};
    duel->captainIds = {3, 7};
    const FleetOffer top(duel, false);
    ASSERT_EQ(top.Ships.size(), 6);
    EXPECT_EQ(top.PreferredShipId, 4);
    EXPECT_EQ(top.Ships[1]->CaptainId, 7);
    // A ship's levels count from zero here, so the highest is one less than the number of its
    // entries. The player's own ship 1 stays at level 7, so the offer must not write to the fleet.
    EXPECT_EQ(top.Ships[0]->Lv, CfgMgr::GetRecordById<Config::ships>(1)->hps_size() - 1);
    EXPECT_EQ(top.FindCaptain(1)->Lv, 10);
    EXPECT_EQ(GameData::AllShips.at(1)->Lv, 7);

    // Of four ships, three share captain 2, and only one more is hired: the plainest strangers are lent.
    for (const auto& [id, captain] : GameData::AllCaptains) {
        captain->Owned = id == 2 || id == 8;
    }
    AnnounceMatch(ActiveMatchKind::Fleet, 1, 0, 60);
    MenuMgr::Ins->ChangeToBattleReady4ActiveMatch(0);
    rig.WaitFor("Ship3");
    const auto captains = [] {
        std::vector<int> ids;
        for (const auto& ship : BattleReadySceneMgr::Ins->Offer().Ships) {
            ids.push_back(ship->CaptainId);
        }
        return ids;
    };
    EXPECT_EQ(captains(), (std::vector{2, 8, 1, 5}));
    rig.PickCaptain(8);
    // Captain 8 already serves on the second ship, so picking him for the first swaps the two and
    // leaves the other ships alone.
    EXPECT_EQ(captains(), (std::vector{8, 2, 1, 5}));

    // This server has no event matches.
    rig.Tap("BattleReadyPanel/FightBtn");
    rig.WaitFor("WaitBeginBattle");
    rig.RunUntil([&] { return !rig.IsShown("WaitBeginBattle"); });
    EXPECT_TRUE(BattleReadySceneMgr::Ins);
    // The failed wait leaves the ready screen open. The match was announced to close after 60
    // seconds, and passing that moment is what closes the screen.
    rig.MoveDate(60);
    rig.Step(3);
    EXPECT_FALSE(BattleReadySceneMgr::Ins);
}

TEST(BattleReady, AClanRoomSetsItsDeadlineAndClosesTheScreen) {
    PreparationRig rig;
    rig.StandInMenu();
    const auto room = MakeShared<MyClanMatchRoom>();
    room->createTime = DateTime::Now();
    GameData::ClanMatchRooms[5] = room;
    GameData::ClanMatchRoomId = 5;
    AnnounceMatch(ActiveMatchKind::Clan, 0, 0, 59);
    MenuMgr::Ins->ChangeToBattleReady(true, false, false);
    rig.WaitFor("Ship1");
    EXPECT_EQ(rig.TextOf("BattleReadyPanel/RemainingTime"), "00:00:59");
    EXPECT_EQ(rig.TextOf("BattleReadyPanel/FightBtn"), "准备");
    EXPECT_FALSE(rig.IsShown("BattleReadyPanel/BackBtn"));

    // Room 4 is not the player's, so its end must leave the screen open; the end of room 5 closes
    // it.
    for (const int closed : {4, 5}) {
        Presence::BattleReady.DestroyById.Raise(closed);
        rig.Step();
        EXPECT_EQ(rig.IsShown("BattleReadyPanel"), closed != 5);
    }
    // The room was put in by hand, and the player leaves it as the game would, not to sit in it in later journeys
    // of this process.
    GameData::ClanMatchRooms.erase(5);
    GameData::ClanMatchRoomId = 0;
    GameData::ActiveMatchList.clear();
}

TEST(BattleReady, TheBossIsChallengedWithTheChosenShip) {
    PreparationRig rig;
    rig.StandInMenu();
    // The boss is a clan's.
    Server::Clan clan;
    clan.set_tag("#ANN");
    clan.add_members()->set_player(GameData::MyPlayerInfo->id);
    rig.TheServer().Records().Clans.Add(1, clan);
    GameData::MyPlayerInfo->clanBossRemainingTime = DateTime::Now() + Duration::FromSeconds(600);
    MenuMgr::Ins->ChangeToBattleReady4Boss();
    rig.Tap("Ship3");
    rig.Tap("BattleReadyPanel/FightBtn");
    rig.WaitForScene("battle_boss");
    EXPECT_EQ(BattleInfo::Ins->MyInfo->ShipCfgId, 3);
}

TEST(Showroom, WrapsRoundAndPutsACaptainInCommand) {
    PreparationRig rig;
    rig.StandInMenu();
    Scenes::Load("captain_showroom");
    rig.WaitForScene("captain_showroom");
    EXPECT_FALSE(rig.IsShown("ConfirmBtn"));
    // The first step back reaches captain 1 and the second wraps past him to the far end, where
    // the captain is still locked. One step forward wraps round again, onto captain 1.
    rig.Tap("Pre");
    rig.Tap("Pre");
    EXPECT_EQ(rig.TextOf("ConfirmBtn"), "UNLOCK");
    rig.Tap("Next");
    rig.Photograph("showroom");
    rig.Tap("ConfirmBtn");
    rig.WaitForScene("menu1");
    EXPECT_EQ(GameData::MyPlayerInfo->nowCaptain, 1);
}
