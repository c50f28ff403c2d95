#include "data/GameData.h"
#include "tests/rig/game/GameRig.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/OpenScreens.h"

#include <gtest/gtest.h>

namespace {

TEST(FetchingEntries, TheDailyTasksAreFetchedOnlyWhenDue) {
    GameRig rig;
    rig.EnterMenu();
    rig.RunUntil([] { return MenuMgr::Ins->IsChainOver() && !MenuMgr::Ins->Loading->IsShown(); }, 10);
    const DateTime later = DateTime::Now() + Duration::FromMinutes(600);
    GameData::TaskRefreshTime = later;
    MenuMgr::Ins->ShowTask();
    rig.WaitFor("DailyTaskPanel");
    EXPECT_EQ(GameData::TaskRefreshTime, later);
    OpenScreens::Close(Screens::Tasks);
    rig.RunFor(1);

    GameData::TaskRefreshTime = DateTime::Now() - Duration::FromMinutes(1);
    MenuMgr::Ins->ShowTask();
    rig.WaitFor("DailyTaskPanel");
    EXPECT_GT(GameData::TaskRefreshTime, DateTime::Now());
    EXPECT_NE(GameData::TaskRefreshTime, later);
    rig.Shoot("guides/tasks_fetched");
}

} // namespace

namespace {

TEST(FetchingEntries, TheBattlePassIsFetchedOnlyOnceItsSeasonHasRolledOver) {
    GameRig rig;
    rig.EnterMenu();
    rig.RunUntil([] { return MenuMgr::Ins->IsChainOver() && !MenuMgr::Ins->Loading->IsShown(); }, 10);
    MenuMgr::Ins->DialogPanel->DestroyChildren();
    const DateTime seasonEnd = GameData::BPEndTime;
    rig.Tap("BattlePassBtn");
    rig.WaitFor("BattlePassPanel");
    EXPECT_EQ(GameData::BPEndTime, seasonEnd);
    OpenScreens::Close(Screens::BattlePass);
    MenuMgr::Ins->ChangeToMain(true);
    rig.RunFor(1);

    rig.MoveDate(static_cast<std::int64_t>((seasonEnd - DateTime::Now()).TotalSeconds()) + 60);
    rig.RunUntil([] { return MenuMgr::Ins->CanTouch && !MenuMgr::Ins->Loading->IsShown(); }, 20);
    // A new season greets the player first.
    rig.RunFor(1);
    MenuMgr::Ins->DialogPanel->DestroyChildren();
    rig.Tap("BattlePassBtn");
    rig.WaitFor("BattlePassPanel");
    EXPECT_GT(GameData::BPEndTime, DateTime::Now());
    rig.RunFor(1);
    rig.Shoot("guides/pass_new_season");
}

} // namespace
