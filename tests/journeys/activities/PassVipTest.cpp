/*
 * Follows the two ways to the paid side of the battle pass: buying the larger VIP on its page, and
 * the sale that pops up early in a season. Results are read from the stored account or from
 * GameData after the client has heard from the server.
 */
#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "server/world/Schedule.h"
#include "tests/journeys/activities/ActivityRig.h"
#include "tests/rig/game/GameRig.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

using namespace ActivityRig;

TEST(PassVip, TheLargerVipIsPaidOnThePageAndOpensThePaidSideWithTheNextLevelsScore) {
    GameRig rig;
    rig.EnterMenu();
    AwaitQuiet(rig);
    rig.Await(MainClient::Ins->GetBattlePassInfo());
    rig.Tap("BattlePassBtn");
    rig.Tap("GetVipBtn");
    rig.WaitFor("BattlePassVipPanel/Buy2");
    rig.RunFor(0.5f);
    rig.Shoot("activities/pass_vip");
    // A score of 0 beforehand is what lets the later check prove that the purchase itself added
    // score.
    ASSERT_EQ(rig.StoredAccount().pass().score(), 0);
    rig.Tap("BattlePassVipPanel/Buy2");
    rig.Tap("SystemPanel/Confirm");
    rig.RunUntil([] { return !MenuMgr::Ins->Loading->IsShown(); });
    EXPECT_EQ(rig.StoredAccount().pass().vip_state(), 2);
    EXPECT_EQ(GameData::BPInfo->vipstate(), 2);
    // The levels that it opens at once are paid for with their score.
    EXPECT_GT(rig.StoredAccount().pass().score(), 0);
    EXPECT_EQ(GameData::BPInfo->curscore(), rig.StoredAccount().pass().score());
    rig.RunUntil([] { return !Scenes::Find("BattlePassVipPanel"); });
    EXPECT_FALSE(rig.IsShown("GetVipBtn"));
}

TEST(PassVip, OnASeasonsFirstDaysThePopUpsOfferThePassSaleWhichLeadsToTheVip) {
    using namespace Server::Schedule;
    GameRig rig;
    // The flag lives in GameData and not in the rig, so it is cleared before the menu opens; the
    // sale is then unseen for this run.
    GameData::HasLookedBpActive = false;
    MoveToSeasonDay(rig, 2);
    rig.EnterMenu();
    // Bounds the loop below, which also stops when the chain of pop-ups is over; the wait after it
    // then demands that the sale is really there.
    constexpr int MostPopUps = 10;
    // The pop-ups before it are closed as a player closes them, one by one.
    for (int step = 0; step < MostPopUps && !rig.IsShown("BpActiveDialog") && !MenuMgr::Ins->IsChainOver(); ++step) {
        rig.RunFor(1);
        if (!rig.IsShown("BpActiveDialog")) {
            rig.PressBack();
        }
    }
    rig.WaitFor("BpActiveDialog");
    rig.RunFor(1);
    rig.Shoot("activities/pass_sale");
    // The sale ends with the season's third day.
    const int left = 3 * Day - (Season - SecondsLeftOf(Season));
    // Season less the seconds left is the time already passed. On the second day, 30 hours in, 72
    // less 30 leaves 42 hours, which is more than one day.
    EXPECT_GT(left, Day);
    EXPECT_EQ(rig.TextOf("BpActiveDialog/Time"), GameData::GetRemainingTime(left));
    rig.Tap("BpActiveDialog/ToVip");
    rig.WaitFor("BattlePassVipPanel/Buy2");
    rig.RunUntil([] { return !Scenes::Find("BpActiveDialog"); });

    // Past its days, the sale is over.
    MoveToSeasonDay(rig, 4);
    // The client's end time is compared only after a fresh answer from the server, since the clock
    // has moved on.
    rig.Await(MainClient::Ins->GetActiveInfo());
    EXPECT_LE(GameData::BpActiveEndTime, DateTime::Now());
}
