#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "tests/journeys/shop/ShopJourney.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/BubbleToggle.h"

#include <gtest/gtest.h>

namespace {

void TakeGift(GameRig& rig, int box) {
    rig.Tap(fmt::format("GiftsPanel/Gift{}", box));
    rig.Tap("GiftBoxPanel/Btn");
    ShopJourney::WatchAdvert(rig);
    rig.TapThroughReveal();
}

TEST(Gifts, TheThreeBoxesComeAnHourApartAndAgainTheNextDay) {
    GameRig rig;
    ShopJourney::EnterMenu(rig);
    const int apart = CfgMgr::Settings<Config::game_config>()->gift_dur();
    rig.Tap("GiftBtn");
    rig.WaitFor("GiftsPanel/Gift1");
    rig.RunFor(0.6f);
    rig.Shoot("shop/gifts");
    const std::int64_t gold = rig.StoredAccount().player().gold();
    TakeGift(rig, 1);
    EXPECT_EQ(rig.StoredAccount().player().freeprocess(), 2);
    EXPECT_GT(rig.StoredAccount().player().gold(), gold);
    EXPECT_TRUE(rig.IsShown("GiftsPanel/Gift1/ReceivedIcon"));
    const int wait = GameData::GetNowTimeSpanSec(GameData::MyPlayerInfo->lastDaily + Duration::FromSeconds(apart));
    EXPECT_GT(wait, apart - 10);
    EXPECT_EQ(rig.TextOf("GiftsPanel/Gift2/RemainingTime"), GameData::GetRemainingTime(wait));
    rig.Shoot("shop/gifts_waiting");

    rig.Tap("GiftsPanel/Gift2");
    EXPECT_FALSE(rig.IsShown("GiftBoxPanel/AdIcon"));
    const Ref<Node> tip = rig.FindAll("GiftBoxPanel/Tips").at(0);
    rig.Tap("GiftBoxPanel/TipsBtn");
    rig.RunFor(BubbleToggle::InSeconds + 0.05F);
    EXPECT_FLOAT_EQ(tip->LocalScale().x, 1);
    rig.Shoot("shop/gift_box_tips");
    rig.Tap(tip);
    rig.RunFor(BubbleToggle::OutSeconds + 0.05F);
    EXPECT_FLOAT_EQ(tip->LocalScale().x, 0);
    rig.Tap("GiftBoxPanel/Btn");
    rig.RunUntil([&] { return !rig.IsShown("GiftBoxPanel"); });

    rig.MoveDate(apart);
    rig.RunFor(1.1f);
    TakeGift(rig, 2);
    rig.MoveDate(apart);
    rig.RunFor(1.1f);
    TakeGift(rig, 3);
    EXPECT_EQ(rig.StoredAccount().player().freeprocess(), 4);
    EXPECT_TRUE(rig.IsShown("GiftsPanel/RefreshTime"));
    rig.Shoot("shop/gifts_taken");

    rig.MoveDate(GameData::GetNowTimeSpanSec(GameData::MyPlayerInfo->giftRefreshTime) + 1);
    rig.RunFor(1.1f);
    EXPECT_FALSE(rig.IsShown("GiftsPanel/Gift1/ReceivedIcon"));
    TakeGift(rig, 1);
    EXPECT_EQ(rig.StoredAccount().player().freeprocess(), 2);
}

} // namespace
