#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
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
