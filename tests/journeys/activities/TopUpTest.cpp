/*
 * Claims the first tier of the top-up rewards in two ways: from the dialog that comes up after
 * entering the menu, with enough charged already, and from the activity centre, where the tier
 * first leads to the shop and can be claimed after tokens are bought. Both tests clear the stored
 * claims and set the charged amount on entering, then check the gold paid and the tier's completed
 * mark.
 */
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/Sprite.h"
#include "tests/journeys/activities/ActivityRig.h"
#include "tests/rig/game/GameRig.h"
#include "ui/activities/topup/TopUpMgr.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

using namespace ActivityRig;

constexpr int FirstTierGold = 1000;
/// The first tier's threshold, which the smallest pack of tokens reaches.
constexpr int FirstTierTokens = 60;
/// A day of the season without the pass sale of its first days or the anniversary of its second week.
constexpr int QuietDay = 5;

} // namespace

TEST(TopUp, AReachedTierIsClaimedOnceFromTheStartUpDialog) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) {
        account.mutable_top_up()->clear_claimed();
        account.mutable_top_up()->set_charged(320);
    });
    rig.WaitFor("TopUpDialog");
    rig.RunFor(1);
    // The header pictures the skin of the last tier, as that tier's own reward does.
    const Shared<Sprite> lastReward = rig.FindAll("Tier5/ItemPos/Icon").at(0)->Get<Image>()->GetSprite();
    // Two empty sprites would compare as equal, so the comparison below means something only if
    // this one exists.
    ASSERT_TRUE(lastReward);
    EXPECT_EQ(rig.FindAll("TopUpPanel/Icon/Icon").at(0)->Get<Image>()->GetSprite(), lastReward);
    rig.Shoot("activities/top_up");
    EXPECT_EQ(GameData::TopUpHasChargeToken, 320);
    const int64_t gold = rig.StoredAccount().player().gold();
    rig.Tap("Tier1/Btn");
    AwaitQuiet(rig);
    EXPECT_EQ(rig.StoredAccount().player().gold(), gold + FirstTierGold);
    // Tiers are named from 1 but stored from 0.
    EXPECT_TRUE(rig.StoredAccount().top_up().claimed(0));
    EXPECT_TRUE(rig.IsShown("Tier1/CompletedIcon"));
    // With its button gone, the tier can't be tapped a second time.
    EXPECT_FALSE(rig.IsShown("Tier1/Btn"));
    rig.RunFor(2);
    rig.Shoot("activities/top_up_claimed");
}

TEST(TopUp, TokensBoughtOnTheWayFromTheCentreMakeTheTierClaimableOnReturn) {
    GameRig rig;
    // The date moves before the menu is entered, so that the menu comes up on the quiet day.
    MoveToSeasonDay(rig, QuietDay);
    rig.EnterMenu([](Server::Account& account) {
        account.mutable_top_up()->clear_claimed();
        account.mutable_top_up()->set_charged(0);
    });
    LeavePopUps(rig);
    rig.Tap("NoticeBtn");
    rig.WaitFor("ActivePanel");
    rig.RunFor(1);
    rig.Tap("TabEvents");
    rig.RunFor(1);
    ASSERT_TRUE(rig.IsShown("EventsPanel/TopUpPanel"));
    EXPECT_EQ(GameData::TopUpHasChargeToken, 0);

    // Below its threshold, the tier leads to the tokens.
    rig.Tap("Tier1/Btn");
    rig.WaitFor("ShopPanel/TokenItem");
    rig.RunFor(0.5f);
    // The pack may lie outside the visible part of the list, so it is scrolled into view before
    // its button is tapped.
    rig.Tap(rig.ScrollTo(rig.FindAll("ShopPanel/TokenItem").at(0))->Find("Btn"));
    rig.Tap("SystemPanel/Confirm");
    AwaitQuiet(rig);
    EXPECT_EQ(GameData::TopUpHasChargeToken, FirstTierTokens);

    rig.PressBack();
    rig.RunFor(1);
    ASSERT_TRUE(rig.IsShown("EventsPanel/TopUpPanel"));
    rig.Shoot("activities/top_up_after_shop");
    // The number on the screen has to follow the purchase, not just the value in GameData.
    EXPECT_EQ(TopUpMgr::Ins->GetNode()->FindDeep("HasChargeNum")->Get<Text>()->PlainText(),
              std::to_string(FirstTierTokens));
    const int64_t gold = rig.StoredAccount().player().gold();
    // The same button that led to the shop now claims, as the 60 tokens just reach the threshold
    // of 60.
    rig.Tap("Tier1/Btn");
    AwaitQuiet(rig);
    EXPECT_EQ(rig.StoredAccount().player().gold(), gold + FirstTierGold);
    EXPECT_TRUE(rig.IsShown("Tier1/CompletedIcon"));
}
