/*
 * Drives the menu through a rig and checks when its entries ask the server anew. The client keeps
 * a refresh or end time for the tasks, the pass and the shop in GameData, and the tests place that
 * time on either side of now before they tap the entry. A time still ahead must come through the
 * opening unchanged, and one gone by must be replaced by a later one. The last test covers entries
 * with nothing behind them: no screen may appear, and the loading overlay must lift again.
 */
#include "data/GameData.h"
#include "tests/rig/game/GameRig.h"
#include "ui/common/LoadingUI.h"
#include "ui/economy/shop/ShopSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/OpenScreens.h"

#include <gtest/gtest.h>

namespace {

TEST(FetchingEntries, TheDailyTasksAreFetchedOnlyWhenDue) {
    GameRig rig;
    rig.EnterMenu();
    // The login pop-ups and the loading overlay both lie over the main panel, so the tap waits for
    // both to be gone.
    rig.RunUntil([] { return MenuMgr::Ins->IsChainOver() && !MenuMgr::Ins->Loading->IsShown(); }, 10);
    // Ten hours ahead also serves as a marker: a fetch would write its own time over it, so
    // finding the same value after the panel opens shows that nothing was fetched.
    const DateTime later = DateTime::Now() + Duration::FromMinutes(600);
    GameData::TaskRefreshTime = later;
    rig.Tap("MainPanel/QuestBtn");
    rig.WaitFor("DailyTaskPanel");
    EXPECT_EQ(GameData::TaskRefreshTime, later);
    OpenScreens::Close(Screens::Tasks);
    rig.RunFor(1);

    // One minute in the past makes the fetch due at the next tap.
    GameData::TaskRefreshTime = DateTime::Now() - Duration::FromMinutes(1);
    rig.Tap("MainPanel/QuestBtn");
    // The panel opens under the loading overlay once the fetch is answered, and then grows into place.
    rig.WaitFor("DailyTaskPanel/Close");
    rig.RunFor(1);
    EXPECT_GT(GameData::TaskRefreshTime, DateTime::Now());
    EXPECT_NE(GameData::TaskRefreshTime, later);
    EXPECT_TRUE(rig.CanReach("DailyTaskPanel/Close"));
    EXPECT_TRUE(rig.CanReach("DailyTaskPanel/Box1"));
    rig.Shoot("guides/tasks_fetched");
}

} // namespace

namespace {

TEST(FetchingEntries, TheBattlePassIsFetchedOnlyOnceItsSeasonHasRolledOver) {
    GameRig rig;
    rig.EnterMenu();
    rig.RunUntil([] { return MenuMgr::Ins->IsChainOver() && !MenuMgr::Ins->Loading->IsShown(); }, 10);
    MenuMgr::Ins->DialogPanel->DestroyChildren();
    // The end of the running season is the marker here: the first opening must leave it as it is.
    const DateTime seasonEnd = GameData::BPEndTime;
    rig.Tap("BattlePassBtn");
    rig.WaitFor("BattlePassPanel");
    EXPECT_EQ(GameData::BPEndTime, seasonEnd);
    rig.RunFor(0.5f);
    const std::string firstSeason = rig.TextOf("BattlePassPanel/Season");
    OpenScreens::Close(Screens::BattlePass);
    MenuMgr::Ins->ChangeToMain(true);
    rig.RunFor(1);

    // Moves the date to a minute past the season's end: with 3600 seconds left the shift is 3660.
    // The cast drops a fraction of a second, which the added minute covers.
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
    EXPECT_NE(rig.TextOf("BattlePassPanel/Season"), firstSeason) << "the pass counts on into the new season";
}

} // namespace

namespace {

// The common start of the tests below: the main panel with no dialog over it, so that their taps
// land on its buttons.
void StandInTheMenu(GameRig& rig) {
    rig.EnterMenu();
    rig.RunUntil([] { return MenuMgr::Ins->IsChainOver() && !MenuMgr::Ins->Loading->IsShown(); }, 10);
    MenuMgr::Ins->DialogPanel->DestroyChildren();
    rig.RunFor(0.5f);
}

TEST(FetchingEntries, TheShopIsFetchedOnlyWhenItsStockIsStaleAndOnceOpenOnlyScrolls) {
    GameRig rig;
    StandInTheMenu(rig);
    ASSERT_FALSE(GameData::ShopChestList.empty());
    const DateTime later = DateTime::Now() + Duration::FromMinutes(600);
    GameData::ShopRefreshTime = later;
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel");
    EXPECT_EQ(GameData::ShopRefreshTime, later);

    // Another way into the shop while it is open moves it to that panel.
    rig.RunFor(1);
    // The manager and the number of panels are kept to show that the next tap reuses the open
    // shop: a second one would change the manager or add a child to the layer.
    const Ref<ShopSceneMgr> shop = MenuMgr::Ins->ShopMgr;
    const int panels = MenuMgr::Ins->OtherLayer->ChildCount();
    rig.Tap("GoldBtn");
    rig.RunFor(1);
    EXPECT_EQ(MenuMgr::Ins->ShopMgr, shop);
    EXPECT_EQ(MenuMgr::Ins->OtherLayer->ChildCount(), panels);
    OpenScreens::Close(Screens::Shop);
    MenuMgr::Ins->ChangeToMain(true);
    rig.RunFor(1);
    // The manager must be gone before the second half, or the next tap would just scroll the open
    // shop and the stale time would go untested.
    EXPECT_FALSE(MenuMgr::Ins->ShopMgr);

    GameData::ShopRefreshTime = DateTime::Now() - Duration::FromMinutes(1);
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel");
    EXPECT_GT(GameData::ShopRefreshTime, DateTime::Now());
    EXPECT_NE(GameData::ShopRefreshTime, later);
}

TEST(FetchingEntries, WhatCannotBeOpenedOpensNothingAndTheOverlayLifts) {
    GameRig rig;
    StandInTheMenu(rig);
    // The extra second after the overlay lifts gives a screen that opens late the time to show up,
    // without which the checks that nothing opened could pass too early.
    const auto settles = [&rig] {
        rig.RunUntil([] { return !MenuMgr::Ins->Loading->IsShown(); }, 10);
        rig.RunFor(1);
    };

    // The server knows that he has left his clan, the menu does not yet: there is no boss to fight.
    GameData::MyPlayerInfo->clanTag = "GONE";
    // The tag was changed in the data alone. Switching the panel off and on again lets it enable
    // itself with the new tag.
    MenuMgr::Ins->MainPanel->SetActive(false);
    MenuMgr::Ins->MainPanel->SetActive(true);
    rig.Tap("BossBtn");
    settles();
    EXPECT_FALSE(OpenScreens::Exists(Screens::BossBattle));
    // The test itself put a tag here, so an empty one means that the attempt also corrected what
    // the client believed.
    EXPECT_TRUE(GameData::MyPlayerInfo->clanTag.empty());

    // A room that the server did not open has no number.
    MenuMgr::Ins->ShowChooseBattleMode();
    // The refusal is set up before the tap, as it applies to the next request of this type.
    rig.RefuseNext(Msg::TheCreateTeamBattleRoomR);
    rig.Tap(rig.WaitFor("ChooseBattleMode")->FindDeep("Btn2"));
    settles();
    EXPECT_FALSE(OpenScreens::Exists(Screens::TeamBattle));
    EXPECT_TRUE(rig.IsShown("ChooseBattleMode"));
    OpenScreens::Close(Screens::ChooseBattleMode);
    rig.RunFor(1);

    // Both sides of the valid range: with three matches the indices run from 0 to 2, so 3 and -1
    // must each open nothing.
    MenuMgr::Ins->ChangeToActiveMatchReward(static_cast<int>(GameData::ActiveMatchList.size()));
    MenuMgr::Ins->ChangeToActiveMatchReward(-1);
    settles();
    EXPECT_FALSE(OpenScreens::Exists(Screens::ActiveMatchReward));
    EXPECT_TRUE(MenuMgr::Ins->MainPanel->Active());
}

} // namespace
