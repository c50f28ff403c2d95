#include "data/GameData.h"
#include "tests/rig/game/GameRig.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/league/LeagueSceneMgr.h"
#include "ui/social/ranks/RankSceneMgr.h"
#include "ui/widgets/RankList.h"

#include <gtest/gtest.h>

TEST(Rankings, TheJumpPutsTheOwnPlaceThird) {
    const std::tuple<int, int, int> cases[] = {{3, 4, 0}, {30, 40, 27}, {39, 40, 35}, {1, 40, 0}, {6, 6, 1}};
    for (const auto& [place, rows, first] : cases) {
        EXPECT_EQ(RankList::JumpStart(place, rows), first) << place << " of " << rows;
    }
}

TEST(Rankings, TheThreeTabsOpen) {
    GameRig rig;
    rig.EnterMenu();
    MenuMgr::Ins->ChangeToRank(false);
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
    GameRig rig;
    rig.EnterMenu();
    GameData::MyPlayerInfo->leagueState = LeagueSceneMgr::NewLeague;
    GameData::MyPlayerInfo->leagueEnd = DateTime::Now() + Duration::FromDays(3);
    MenuMgr::Ins->ChangeToLeague();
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
