/*
 * Walks through the ranking tabs, the weekly gem reward, and the league with its chest. Accounts
 * are shaped through the callback given to EnterMenu, so that the game comes up in the state a
 * test needs. The end of a week is brought about by moving the server's clock, and where the game
 * stays connected its date moves too. Rewards are compared with a balance read beforehand, and
 * claiming twice must pay once. Panels whose layout matters are captured as pictures.
 */
#include "data/GameData.h"
#include "net/MainClient.h"
#include "server/world/Schedule.h"
#include "tests/rig/game/GameRig.h"
#include "ui/menu/root/LeftMenuMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/league/LeagueSceneMgr.h"
#include "ui/social/ranks/RankSceneMgr.h"
#include "ui/widgets/RankList.h"

#include <gtest/gtest.h>

namespace {

/// In the menu among seeded players, with a best score of 2000 and 500 points in the week that runs.
void EnterWithPointsThisWeek(GameRig& rig) {
    // The 500 points are stamped with the period of the running week, so that they belong to the
    // week whose end the tests bring about.
    rig.EnterMenu([](Server::Account& account) {
        account.mutable_player()->set_bestscore(2000);
        account.set_week_score(500);
        account.set_week_score_period(Server::Schedule::CurrentPeriod(Server::Schedule::Week));
    });
}

} // namespace

TEST(Rankings, TheJumpPutsTheOwnPlaceThird) {
    // Each case gives a place, the number of rows and the first row shown, counted from 0. Place
    // 30 of 40 starts at 27, which is place 28, so 30 stands third. Five rows must be left to
    // show: place 39 would start at 36 but is held at 35, and 6 of 6 is held at 1. At the top, or
    // with fewer than five rows, the start is 0.
    const std::tuple<int, int, int> cases[] = {{3, 4, 0}, {30, 40, 27}, {39, 40, 35}, {1, 40, 0}, {6, 6, 1}};
    for (const auto& [place, rows, first] : cases) {
        EXPECT_EQ(RankList::JumpStart(place, rows), first) << place << " of " << rows;
    }
}

TEST(Rankings, TheThreeTabsOpen) {
    GameRig rig({}, {.SeededPlayers = 60});
    rig.EnterMenu();
    rig.Tap("MenuBtn");
    rig.RunFor(0.5f);
    rig.Tap(MenuMgr::Ins->LMM->RankItem);
    rig.WaitFor("RankPanel/WeeklyPanel");
    rig.RunFor(1);
    rig.Shoot("social/rank_weekly");
    rig.Tap("WeeklyClans");
    rig.RunFor(1);
    rig.Shoot("social/rank_weekly_clans");
    rig.Tap("SeasonTab");
    rig.RunFor(1);
    rig.Shoot("social/rank_season");
    rig.Tap("PowerTab");
    rig.RunFor(1);
    rig.Shoot("social/rank_power");
}

TEST(League, EachStateHasItsPanel) {
    GameRig rig({}, {.SeededPlayers = 60});
    // A captain back from a long voyage: the league is open to him, and its new week not yet entered.
    rig.EnterMenu([](Server::Account& account) {
        account.mutable_player()->set_bestscore(2000);
        account.set_league_chest_period(1);
    });
    // The state decides which panel the league button opens, so a wrong one stops the test here
    // instead of in the wait for the panel.
    ASSERT_EQ(GameData::MyPlayerInfo->leagueState, LeagueSceneMgr::NewLeague);
    rig.Tap("LeagueBtn");
    rig.WaitFor("LeaguePanel/NewLeaguePanel");
    rig.RunFor(1);
    rig.Shoot("social/league_new");
    rig.Tap("EnterLeague");
    rig.RunFor(1);
    rig.Shoot("social/league_running");
    MenuMgr::Ins->ShowDialog("LeagueChestDialog");
    rig.RunFor(1);
    rig.Shoot("social/league_chest");
}

TEST(Rankings, TheWeekEndsWhileTheRulesAreOpenAndItsGemsArriveOnce) {
    GameRig rig({}, {.SeededPlayers = 60});
    EnterWithPointsThisWeek(rig);
    const int gems = rig.StoredAccount().player().gem();
    MenuMgr::Ins->ChangeToRank(false);
    rig.WaitFor("RankPanel/WeeklyPanel");
    rig.RunFor(1);
    rig.Tap("WeeklyRules");
    rig.RunFor(1);
    rig.WaitFor("WeeklyRankRulesPanel");
    // His login has settled the weeks before; the one that now turns is paid only once the rules close.
    const std::int64_t paidUpTo = rig.StoredAccount().week_reward_period();
    // Two seconds more than the week has left, so the turn has certainly passed. The server's
    // clock and the game's date move by the same amount and stay in step.
    const int left = Server::Schedule::SecondsLeftOf(Server::Schedule::Week) + 2;
    rig.MoveServerClock(left);
    rig.MoveDate(left);
    rig.RunFor(2);
    EXPECT_EQ(rig.StoredAccount().week_reward_period(), paidUpTo);
    rig.Tap("WeeklyRankRulesPanel/Close");
    rig.WaitFor("WeekRankRewardPanel");
    rig.RunFor(1);
    rig.Shoot("social/week_reward");
    rig.Tap("Collect");
    rig.RunFor(3);
    EXPECT_EQ(rig.StoredAccount().player().gem(), gems + 200);
    EXPECT_EQ(GameData::MyPlayerInfo->leagueState, LeagueSceneMgr::NewLeague);
    // The finished week leaves a league chest to be claimed as well, and the dot on the chest
    // button has to announce it.
    EXPECT_TRUE(rig.WaitFor("ChestButton")->Find("ChestDot")->Active());
    rig.Shoot("social/week_chest_dot");
    // Asks the server for the reward once more without going through the panel. The balance must
    // stay at 200 above the start, so the server itself has to know that this week is paid.
    rig.Await(MainClient::Ins->GetWeekRankReward());
    EXPECT_EQ(rig.StoredAccount().player().gem(), gems + 200);
}

TEST(Rankings, OneAwayWhenTheWeekTurnedFindsItsGemsAsHeComesBack) {
    GameRig rig({}, {.SeededPlayers = 60});
    EnterWithPointsThisWeek(rig);
    const int gems = rig.StoredAccount().player().gem();
    // The week turns while his game is away from the server; his link comes back only after it.
    rig.MoveServerClock(Server::Schedule::SecondsLeftOf(Server::Schedule::Week) + 60);
    // The clock has moved before the link is cut, so the week is already over when the game
    // connects again. That takes a while, hence the longer wait for the panel.
    rig.CutMainLink();
    rig.WaitFor("WeekRankRewardPanel", 30);
    rig.RunFor(1);
    // The server has paid before Collect is tapped; the client's own gem count is compared only
    // after the tap.
    EXPECT_EQ(rig.StoredAccount().player().gem(), gems + 200);
    rig.Shoot("social/week_reward_on_return");
    rig.Tap("Collect");
    rig.RunFor(3);
    EXPECT_EQ(GameData::MyPlayerInfo->gem, gems + 200);
    EXPECT_FALSE(rig.IsShown("WeekRankRewardPanel"));
}

TEST(Rankings, TheClanHistoryNamesABrokenUpClanAndSaysSo) {
    GameRig rig({}, {.SeededPlayers = 60});
    rig.EnterMenu();
    MenuMgr::Ins->ChangeToRank(false);
    rig.WaitFor("RankPanel/WeeklyPanel");
    rig.RunFor(1);
    rig.Tap("SeasonTab");
    rig.RunFor(1);
    rig.Tap("SeasonClans");
    rig.RunFor(1);
    rig.Shoot("social/rank_season_clans");
    // The history is opened from the clan page of the season tab, so the tab and then the page
    // have to be opened first.
    rig.Tap("HistoryBtn");
    rig.WaitFor("ClanRankHistoryPanel");
    rig.RunFor(1);
    rig.Shoot("social/clan_history");
}

TEST(League, TheOwedChestOpensOnceFromTheRankings) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) {
        account.mutable_player()->set_bestscore(2000);
        account.set_league_chest_period(1);
    });
    // The chest can be claimed only while the league is in this state, so the test makes sure of
    // it before reading the gold and going on.
    ASSERT_EQ(GameData::MyPlayerInfo->leagueState, LeagueSceneMgr::NewLeague);
    const int gold = rig.StoredAccount().player().gold();
    MenuMgr::Ins->ChangeToRank(false);
    rig.WaitFor("RankPanel/WeeklyPanel");
    rig.RunFor(1);
    rig.Tap("ChestButton");
    rig.Tap(rig.WaitFor("LeagueChestDialog/ClaimChest"));
    rig.WaitFor("ChestReveal");
    rig.RunFor(1);
    rig.Shoot("social/league_chest_open");
    // The reveal may need several taps, so it is tapped for as long as it can be reached. Reach is
    // asked again after the tap, which ends the wait as soon as the last one has closed it.
    rig.RunUntil(
        [&] {
            if (rig.CanReach("ChestReveal")) {
                rig.Tap("ChestReveal");
            }
            return !rig.CanReach("ChestReveal");
        },
        30);
    EXPECT_GT(rig.StoredAccount().player().gold(), gold);
    // Claiming takes the state from NewLeague to 0. The tap that follows must then open no second
    // reveal.
    EXPECT_EQ(GameData::MyPlayerInfo->leagueState, 0);
    rig.Tap("LeagueChestDialog/ClaimChest");
    rig.RunFor(1);
    EXPECT_FALSE(rig.CanReach("ChestReveal"));
}

TEST(Rankings, TheBusiestPanelsFitAWideScreen) {
    GameRig rig({.Size = {1680, 720}}, {.SeededPlayers = 60});
    rig.EnterMenu();
    MenuMgr::Ins->ChangeToRank(false);
    rig.WaitFor("RankPanel/WeeklyPanel");
    rig.RunFor(2);
    rig.Shoot("social/rank_weekly_219");
    rig.Tap("PowerTab");
    rig.RunFor(2);
    rig.Shoot("social/rank_power_219");
    // The league panel is chosen by the client's copy of the state, so setting that copy to 0 is
    // enough to bring up the thresholds, with no change on the server.
    GameData::MyPlayerInfo->leagueState = 0;
    rig.PressBack();
    rig.RunFor(1);
    MenuMgr::Ins->ChangeToLeague();
    rig.WaitFor("LeaguePanel/ThresholdsPanel");
    rig.RunFor(1);
    rig.Shoot("social/league_thresholds_219");
}
