/*
 * Claims the three daily gift boxes in turn, moving the date forward to make each one due, and
 * then past the refresh time to see the round start again. After each claim the stored account is
 * checked along with the ticks, the lights and the countdown on the panel. Boxes are numbered from
 * 1 throughout. Along the way the test also opens a box that is not yet due, and the captains'
 * chest of the third gift.
 */
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/draw/Sprite.h"
#include "rules/Chests.h"
#include "tests/journeys/shop/ShopJourney.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/BubbleToggle.h"
#include "ui/widgets/ChestLight.h"

#include <gtest/gtest.h>

namespace {

// Claims a box that is due: open it, take it, sit through the advert and tap the reveal away. Only
// a named shot makes it pause for the opening animation.
void TakeGift(GameRig& rig, int box, const std::string& shot = "") {
    rig.Tap(fmt::format("GiftsPanel/Gift{}", box));
    if (!shot.empty()) {
        rig.WaitFor("GiftBoxPanel/Btn");
        rig.RunFor(0.6f);
        rig.Shoot(shot);
    }
    rig.Tap("GiftBoxPanel/Btn");
    ShopJourney::WatchAdvert(rig);
    rig.TapThroughReveal();
    rig.Step(2);
}

/// Right after each claim: the boxes taken are ticked, and the next counts down.
void ExpectTaken(GameRig& rig, int taken, int apart) {
    for (int box = 1; box <= 3; ++box) {
        EXPECT_EQ(rig.IsShown(fmt::format("GiftsPanel/Gift{}/ReceivedIcon", box)), box <= taken) << box;
    }
    if (taken < 3) {
        // The wait still ahead is worked out from the last claim. With 3600 seconds between gifts
        // it must be above 3590, which allows up to ten seconds for the claim itself.
        const int wait = GameData::GetNowTimeSpanSec(GameData::MyPlayerInfo->lastDaily + Duration::FromSeconds(apart));
        EXPECT_GT(wait, apart - 10);
        EXPECT_EQ(rig.TextOf(fmt::format("GiftsPanel/Gift{}/RemainingTime", taken + 1)),
                  GameData::GetRemainingTime(wait));
    } else {
        EXPECT_TRUE(rig.IsShown("GiftsPanel/RefreshTime"));
    }
}

/// Only the gift to take now is lit: the last one with lights of its own.
void ExpectLit(GameRig& rig, int due) {
    for (int box = 1; box <= 3; ++box) {
        const std::string gift = fmt::format("GiftsPanel/Gift{}/", box);
        EXPECT_EQ(rig.IsShown(gift + "Light"), box == due) << box;
        EXPECT_EQ(rig.IsShown(gift + "LightPre"), box == due) << box;
    }
    const std::string gift = fmt::format("GiftsPanel/Gift{}/", due);
    // Only the third gift has its own pictures: gifts/light3 and gifts/light3_pre, where the first
    // two share gifts/light and gifts/light_pre.
    const std::string_view own = due == 3 ? "3" : "";
    EXPECT_EQ(rig.FindAll(gift + "Light").at(0)->Get<Image>()->GetSprite(),
              Sprite::Get(fmt::format("gifts/light{}", own)));
    EXPECT_EQ(rig.FindAll(gift + "LightPre").at(0)->Get<Image>()->GetSprite(),
              Sprite::Get(fmt::format("gifts/light{}_pre", own)));
}

TEST(Gifts, TheThreeBoxesComeAnHourApartAndAgainTheNextDay) {
    GameRig rig;
    ShopJourney::EnterMenu(rig);
    const int apart = CfgMgr::Settings<Config::game_config>()->gift_dur();
    rig.Tap("GiftBtn");
    rig.WaitFor("GiftsPanel/Gift1");
    rig.RunFor(0.6f);
    rig.Shoot("shop/gifts");
    ExpectLit(rig, 1);
    const std::int64_t gold = rig.StoredAccount().player().gold();
    TakeGift(rig, 1, "shop/gift_box");
    // The stored number is that of the next box: 2 after the first claim, 4 after the third, and 2
    // again once the new day's first box is taken.
    EXPECT_EQ(rig.StoredAccount().player().freeprocess(), 2);
    EXPECT_GT(rig.StoredAccount().player().gold(), gold);
    ExpectTaken(rig, 1, apart);
    rig.Shoot("shop/gifts_waiting");

    rig.Tap("GiftsPanel/Gift2");
    // A box that is not due can be opened to look inside, but offers no advert, and its button
    // merely closes it.
    EXPECT_FALSE(rig.IsShown("GiftBoxPanel/AdIcon"));
    // The gift box, taller than the gifts, still stands low enough for their title ribbon to show above it.
    constexpr float RibbonHeight = 104;
    const Rect& gifts = *rig.WaitFor("GiftsPanel/Bg")->Get<Rect>();
    const Rect& box = *rig.WaitFor("GiftBoxPanel/Bg")->Get<Rect>();
    rig.RunFor(0.6f);
    // The box's bounds are converted into the gifts' own space, so the two top edges can be
    // compared. The gap must be at least 104, with half a unit allowed for rounding.
    EXPECT_GE(gifts.LocalBounds().Max.y - box.BoundsIn(gifts).Max.y, RibbonHeight - 0.5f);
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
    // The panel needs a little over a second to notice the moved date before the next gift can be
    // taken.
    rig.RunFor(1.1f);
    TakeGift(rig, 2);
    ExpectTaken(rig, 2, apart);
    rig.MoveDate(apart);
    rig.RunFor(1.1f);
    ExpectLit(rig, 3);
    rig.Shoot("shop/gifts_last_due");
    // The third gift is a chest of captains, which glows one colour on from its look.
    rig.Tap("GiftsPanel/Gift3");
    const auto captains = CfgMgr::GetRecordById<Config::chest>(10);
    // The look depends on the player's arena as well as on the chest, so the colour is worked out:
    // a look of 2 must glow in the colour for 3.
    const int look = Rules::AtArena(captains->quality(), GameData::MyArenaLv());
    EXPECT_EQ(rig.WaitFor("GiftBoxPanel/Glow")->Get<Image>()->GetColor(), ChestLight::ForLook(look + 1));
    rig.RunFor(0.6f);
    rig.Shoot("shop/gift_box_captains");
    rig.Tap("GiftBoxPanel/Close");
    rig.RunUntil([&] { return !rig.IsShown("GiftBoxPanel"); });
    TakeGift(rig, 3);
    EXPECT_EQ(rig.StoredAccount().player().freeprocess(), 4);
    ExpectTaken(rig, 3, apart);
    rig.Shoot("shop/gifts_taken");

    // One second past the refresh time, the ticks must go and the first box be due again.
    rig.MoveDate(GameData::GetNowTimeSpanSec(GameData::MyPlayerInfo->giftRefreshTime) + 1);
    rig.RunFor(1.1f);
    EXPECT_FALSE(rig.IsShown("GiftsPanel/Gift1/ReceivedIcon"));
    TakeGift(rig, 1);
    EXPECT_EQ(rig.StoredAccount().player().freeprocess(), 2);
    ExpectTaken(rig, 1, apart);
}

} // namespace
