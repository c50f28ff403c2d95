#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "platform/local/MainActivity.h"
#include "platform/local/Permissions.h"
#include "tests/journeys/activities/ActivityRig.h"
#include "tests/rig/game/GameRig.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

using namespace ActivityRig;

constexpr int FirstRungGold = 150;
constexpr int Rungs = 5;
constexpr int DayLength = 24 * 3600;

} // namespace

TEST(AdvertLadder, AWatchedAdvertPaysTheNextRungAndTheLadderRefillsWithTheDay) {
    GameRig rig;
    rig.EnterMenu();
    AwaitQuiet(rig);
    EXPECT_EQ(GameData::MyPlayerInfo->adGemRemainingTimes, Rungs);
    rig.Tap("AdGem");
    rig.WaitFor("MainAdDialog");
    rig.RunFor(1);
    rig.Shoot("activities/advert_ladder");
    EXPECT_FALSE(rig.WaitFor("Rung2/Btn")->Get<Button>()->Interactable());

    const int64_t gold = rig.StoredAccount().player().gold();
    Permissions::Set(Permissions::Location, false);
    rig.Tap("Rung1/Btn");
    // Before the first advert, why it needs the phone's permissions, over the ladder, whose close gives way to it.
    rig.WaitFor("AndroidPremissionDialog");
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("MainAdDialog/Close"));
    rig.Shoot("activities/advert_permission");
    rig.Tap("AndroidPremissionDialog/Ok");
    rig.RunFor(MainActivity::AdvertSeconds + 1.5F);
    rig.Tap("SystemPanel/Confirm");
    rig.RunUntil([] { return GameData::MyPlayerInfo->adGemRemainingTimes == Rungs - 1; }, 20);
    AwaitQuiet(rig);
    EXPECT_EQ(rig.StoredAccount().player().gold(), gold + FirstRungGold);
    EXPECT_TRUE(rig.IsShown("Rung1/CompletedIcon"));
    EXPECT_EQ(rig.TextOf("AdGem"), "4/5");
    rig.Shoot("activities/advert_ladder_claimed");

    // The chest at the top of the ladder shows what it holds.
    rig.Tap("ChestPreview");
    rig.WaitFor("BpBoxPanel");
    rig.RunFor(1);
    rig.Shoot("activities/advert_chest_preview");
    // One close button in view: the front dialog's.
    EXPECT_FALSE(rig.IsShown("MainAdDialog/Close"));
    rig.PressBack();
    rig.RunUntil([] { return !Scenes::Find("BpBoxPanel"); });
    EXPECT_TRUE(rig.IsShown("MainAdDialog/Close"));

    // Without the pass VIP, its offer stands below the ladder, and opens the pass VIP's dialog.
    rig.Tap("MainAdDialog/BpBg");
    rig.WaitFor("BattlePassVipPanel");
    rig.RunFor(0.5F);
    rig.Shoot("activities/advert_ladder_vip_offer");
    rig.PressBack();
    rig.RunUntil([] { return !Scenes::Find("BattlePassVipPanel"); });

    rig.MoveDate(DayLength);
    rig.RunUntil([] { return GameData::MyPlayerInfo->adGemRemainingTimes == Rungs; }, 5);
    EXPECT_FALSE(rig.IsShown("Rung1/CompletedIcon"));
    EXPECT_EQ(rig.TextOf("AdGem"), "5/5");

    // Bought from here, the VIP's offer leaves the ladder at once.
    rig.Tap("MainAdDialog/BpBg");
    rig.Tap(rig.WaitFor("BattlePassVipPanel/Buy1"));
    rig.Tap("PromptDialog/Btn1");
    rig.Tap("SystemPanel/Confirm");
    rig.RunUntil([] { return !Scenes::Find("BattlePassVipPanel"); });
    EXPECT_EQ(rig.StoredAccount().pass().vip_state(), 1);
    EXPECT_FALSE(rig.IsShown("MainAdDialog/BpBg"));
}
