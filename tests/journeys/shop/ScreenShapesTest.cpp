#include "tests/rig/game/ScreenShapes.h"
#include "engine/ui/Rect.h"
#include "net/MainClient.h"
#include "tests/journeys/shop/ShopJourney.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

class ShopShapes : public testing::TestWithParam<ScreenShape> {};

/// The busiest screens of the shop and the chests, whole and clear at every shape of screen.
TEST_P(ShopShapes, TheShopAndTheChestDialogFit) {
    GameRig rig({.Size = GetParam().Size});
    ShopJourney::EnterMenu(rig, [](Server::Account& account) {
        Msg::BattleChest& chest = *account.add_chests();
        chest.set_idx(1);
        chest.set_quality(5);
        chest.set_arena(1);
        chest.set_remaintime(3600);
        // A best player's chest, the widest of its marks.
        chest.set_mvp(true);
    });
    rig.Tap("Box1");
    rig.WaitFor("OpenBoxPanel/Btn1");
    rig.RunFor(0.6f);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "OpenBoxPanel/Bg"));
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"OpenBoxPanel/Btn1", "OpenBoxPanel/Close"}));
    rig.Shoot(fmt::format("shop/chest_dialog_{}", GetParam().Name));
    rig.Tap("OpenBoxPanel/Close");
    rig.RunUntil([&] { return !rig.IsShown("OpenBoxPanel"); });

    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/FreeBoxItem");
    rig.RunFor(0.6f);
    EXPECT_TRUE(rig.CanReach(rig.ScrollTo("FreeBoxItem/Btn")));
    rig.Shoot(fmt::format("shop/shop_{}", GetParam().Name));
}

/// The shop at its busiest: the promotions' carousel above the rest.
TEST_P(ShopShapes, TheShopWithItsPromotionsFits) {
    GameRig rig({.Size = GetParam().Size}, {.Promotions = true});
    ShopJourney::AlwaysPromote(rig);
    ShopJourney::EnterMenu(rig);
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/Next");
    rig.RunFor(0.6f);
    EXPECT_TRUE(rig.CanReach("ShopPanel/Next"));
    EXPECT_TRUE(rig.CanReach("ShopPanel/Previous"));
    rig.Shoot(fmt::format("shop/shop_promotions_{}", GetParam().Name));
}

/// The main panel's promotion, alone in its dialog, inside its frame.
TEST_P(ShopShapes, ThePromotionPopupHoldsItsOffer) {
    GameRig rig({.Size = GetParam().Size}, {.Promotions = true});
    ShopJourney::AlwaysPromote(rig);
    ShopJourney::EnterMenu(rig);
    rig.Await(MainClient::Ins->RefreshShop());
    MainSceneMgr::Ins->RefreshPromotion();
    rig.Tap("PromotionBtn");
    rig.WaitFor("PromotionDialog/Close");
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.CanReach("PromotionDialog/Close"));
    const Ref<Node> frame = rig.FindAll("PromotionDialog/ContentBg").at(0);
    ShopJourney::ExpectInside(frame, *frame->Get<Rect>());
    rig.Shoot(fmt::format("shop/promotion_dialog_{}", GetParam().Name));
}

/// A shop chest's preview, and the list of what it may drop over it: every button in reach, each front dialog lower
/// than the one behind it.
TEST_P(ShopShapes, TheChestPreviewAndWhatItMayDropFit) {
    GameRig rig({.Size = GetParam().Size});
    ShopJourney::EnterMenu(rig, [](Server::Account& account) { account.mutable_player()->set_gem(1000); });
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/FreeBoxItem");
    rig.RunFor(0.5f);
    rig.Tap("ShopPanel/ChestsTab");
    rig.RunFor(0.5f);
    rig.Tap(rig.ScrollTo("ChestItem/Preview"));
    rig.WaitFor("ShopBoxPanel/Btn");
    rig.RunFor(0.6f);
    for (const char* button : {"ShopBoxPanel/Btn", "ShopBoxPanel/MayDrop", "ShopBoxPanel/Close"}) {
        EXPECT_TRUE(rig.CanReach(button)) << button;
    }
    rig.Shoot(fmt::format("shop/shop_chest_preview_{}", GetParam().Name));
    rig.Tap("ShopBoxPanel/MayDrop");
    rig.WaitFor("MayDropPanel/Close");
    rig.RunFor(0.6f);
    EXPECT_TRUE(rig.CanReach("MayDropPanel/Close"));
    const Ref<Rect> back = rig.FindAll("ShopBoxPanel/Bg").at(0)->Get<Rect>();
    const Ref<Rect> front = rig.FindAll("MayDropPanel/Bg").at(0)->Get<Rect>();
    EXPECT_LT(front->WorldCorners().at(1).y, back->WorldCorners().at(1).y) << "the title behind stays in view";
    rig.Shoot(fmt::format("shop/shop_may_drop_{}", GetParam().Name));
}

/// The season shop, opened from the rankings: each item's button in reach, the title clear of the top bar.
TEST_P(ShopShapes, TheSeasonShopFits) {
    GameRig rig({.Size = GetParam().Size});
    ShopJourney::EnterMenu(rig, [](Server::Account& account) { account.mutable_player()->set_seasontoken(300); });
    ShopJourney::OpenSeasonShop(rig);
    EXPECT_TRUE(rig.CanReach("SeasonShopDialog/Close"));
    rig.Shoot(fmt::format("shop/season_shop_{}", GetParam().Name));
    for (const Ref<Node>& item : rig.FindAll("SeasonShopDialog/SeasonShopItem")) {
        EXPECT_TRUE(rig.CanReach(rig.ScrollTo(item->Find("Btn"))));
    }
}

/// The screens of a payment, whole and clear at every shape: the chest offer for money, the stand-in's page and the
/// token packs.
TEST_P(ShopShapes, ThePaymentScreensFit) {
    GameRig rig({.Size = GetParam().Size}, {.Promotions = true});
    ShopJourney::AlwaysPromote(rig);
    ShopJourney::EnterMenu(rig);
    ShopJourney::ShowOffer(rig, "PromotionIap");
    rig.RunFor(0.6f);
    EXPECT_TRUE(rig.CanReach("ShopPanel/PromotionIap/Btn"));
    rig.Shoot(fmt::format("payments/chest_offer_{}", GetParam().Name));

    rig.Tap("ShopPanel/PromotionIap/Btn");
    rig.WaitFor("SystemPanel/Cancel");
    rig.RunFor(0.3f);
    EXPECT_TRUE(rig.CanReach("SystemPanel/Confirm"));
    rig.Shoot(fmt::format("payments/pay_page_{}", GetParam().Name));
    rig.Tap("SystemPanel/Cancel");
    rig.RunUntil([] { return !MenuMgr::Ins->Loading->IsShown(); });

    rig.Tap("TokenTab");
    // The toast of the cancel has gone.
    rig.RunFor(3);
    EXPECT_TRUE(rig.CanReach(rig.FindAll("ShopPanel/TokenItem").front()->Find("Btn")));
    rig.Shoot(fmt::format("payments/token_packs_{}", GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, ShopShapes, ScreenShapes::Every, ScreenShapes::NameOf);

} // namespace
