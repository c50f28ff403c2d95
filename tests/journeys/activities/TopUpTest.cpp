#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/scene/Scenes.h"
#include "tests/journeys/activities/ActivityRig.h"
#include "tests/rig/game/GameRig.h"
#include "ui/common/LoadingUI.h"
#include "ui/economy/purchases/TopUpMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

using namespace ActivityRig;

constexpr int FirstTierGold = 1000;

} // namespace

TEST(TopUp, AReachedTierIsClaimedOnceFromTheStartUpDialog) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) {
        account.mutable_top_up()->clear_claimed();
        account.mutable_top_up()->set_charged(320);
    });
    rig.WaitFor("TopUpDialog");
    rig.RunFor(1);
    rig.Shoot("activities/top_up");
    EXPECT_EQ(GameData::TopUpHasChargeToken, 320);
    const int64_t gold = rig.StoredAccount().player().gold();
    rig.Tap("Tier1/Btn");
    AwaitQuiet(rig);
    EXPECT_EQ(rig.StoredAccount().player().gold(), gold + FirstTierGold);
    EXPECT_TRUE(rig.StoredAccount().top_up().claimed(0));
    EXPECT_TRUE(rig.IsShown("Tier1/CompletedIcon"));
    EXPECT_FALSE(rig.IsShown("Tier1/Btn"));
    rig.RunFor(2);
    rig.Shoot("activities/top_up_claimed");
}
