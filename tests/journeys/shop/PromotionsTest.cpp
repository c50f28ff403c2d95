#include "assets/Asset.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/core/files/Content.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/Sprite.h"
#include "net/MainClient.h"
#include "rules/Chests.h"
#include "tests/journeys/shop/ShopJourney.h"
#include "tests/support/TableEdits.h"
#include "ui/common/LoadingUI.h"
#include "ui/economy/promotions/PromotionBoxDialog.h"
#include "ui/economy/promotions/PromotionChestUI.h"
#include "ui/economy/promotions/PromotionPanelUI.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ChestContentsView.h"

#include <gtest/gtest.h>

namespace {

TEST(Promotions, AChestPromotionIsBoughtAndTheNextFollowsRightAfterIt) {
    GameRig rig({}, {.Promotions = true});
    ShopJourney::AlwaysPromote(rig);
    ShopJourney::EnterMenu(rig, [](Server::Account& account) {
        account.mutable_player()->set_gold(5000);
        account.mutable_player()->set_gem(500);
    });
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/PromotionChest/Btn");
    rig.RunFor(0.5f);
    rig.Shoot("shop/promotion_chest");
    ASSERT_EQ(PromotionPanelUI::Ins->GetVisibleItemNum(), 6);
    EXPECT_TRUE(rig.IsShown("ShopPanel/Next"));

    const Ref<Node> shown = rig.FindAll("ShopPanel/PromotionChest").front();
    const int bought = shown->Get<PromotionChestUI>()->PromotionIndex();
    const std::int64_t gold = rig.StoredAccount().player().gold();
    rig.Tap("ShopPanel/PromotionChest/Btn");
    rig.TapThroughReveal();
    EXPECT_LT(rig.StoredAccount().player().gold() + rig.StoredAccount().player().gem(), gold + 500);
    EXPECT_FALSE(GameData::ShopPromotionList.contains(bought));
    EXPECT_EQ(PromotionPanelUI::Ins->GetVisibleItemNum(), 6);
    const int next = rig.FindAll("ShopPanel/PromotionChest").front()->Get<PromotionChestUI>()->PromotionIndex();
    EXPECT_NE(next, bought);
    EXPECT_EQ(MenuMgr::Ins->GoldText->PlainText(), std::to_string(rig.StoredAccount().player().gold()));
}

TEST(Promotions, APartsPromotionSellsEachModuleOnceAndGivesWayAfterTheLast) {
    GameRig rig({}, {.Promotions = true});
    ShopJourney::AlwaysPromote(rig);
    ShopJourney::EnterMenu(rig, [](Server::Account& account) { account.mutable_player()->set_gem(5000); });
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/PromotionChest/Btn");
    rig.RunFor(0.5f);
    while (!rig.IsShown("ShopPanel/PromotionParts")) {
        rig.Tap("ShopPanel/Previous");
        rig.RunFor(0.5f);
    }
    rig.Shoot("shop/promotion_parts");
    const int index = rig.FindAll("ShopPanel/PromotionParts").front()->Get<PromotionOfferUI>()->PromotionIndex();
    const int price = std::stoi(rig.TextOf("PromotionParts/Pack1/Cost"));
    for (int module = 1; module <= 4; ++module) {
        rig.Tap(fmt::format("PromotionParts/Pack{}/Btn", module));
        rig.RunUntil([&] { return rig.StoredAccount().player().gem() == 5000 - module * price; });
        rig.RunFor(0.2f);
        if (module < 4) {
            EXPECT_EQ(rig.TextOf(fmt::format("PromotionParts/Pack{}/Num", module)), "×0");
        }
    }
    rig.RunFor(1.5f);
    EXPECT_FALSE(GameData::ShopPromotionList.contains(index));
    EXPECT_EQ(PromotionPanelUI::Ins->GetVisibleItemNum(), 6);
}

TEST(Promotions, ACaptainsPiecesAreBoughtForTokensAfterAQuestion) {
    GameRig rig({}, {.Promotions = true});
    ShopJourney::AlwaysPromote(rig);
    ShopJourney::EnterMenu(rig, [](Server::Account& account) { account.mutable_player()->set_rmbtoken(5000); });
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/PromotionChest/Btn");
    rig.RunFor(0.5f);
    while (!rig.IsShown("ShopPanel/PromotionCaptain")) {
        rig.Tap("ShopPanel/Next");
        rig.RunFor(0.5f);
    }
    rig.Shoot("shop/promotion_captain");
    const int index = rig.FindAll("ShopPanel/PromotionCaptain").front()->Get<PromotionOfferUI>()->PromotionIndex();
    rig.Tap("PromotionCaptain/Btn");
    rig.Tap("PromptDialog/Btn1");
    rig.RunUntil([&] { return rig.StoredAccount().player().rmbtoken() < 5000; });
    rig.RunFor(1.5f);
    EXPECT_FALSE(GameData::ShopPromotionList.contains(index));
    EXPECT_EQ(MenuMgr::Ins->TokenText->PlainText(), std::to_string(rig.StoredAccount().player().rmbtoken()));
}

TEST(Promotions, TheCarouselStepsOnByItselfAndAnEndedOfferLeaves) {
    GameRig rig({}, {.Promotions = true});
    ShopJourney::AlwaysPromote(rig);
    ShopJourney::EnterMenu(rig);
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/PromotionChest/Btn");
    const int first = rig.FindAll("ShopPanel/PromotionChest").front()->Get<PromotionChestUI>()->PromotionIndex();
    rig.RunFor(8.6f);
    const int second = rig.FindAll("ShopPanel/PromotionChest").front()->Get<PromotionChestUI>()->PromotionIndex();
    EXPECT_NE(first, second);

    const int shown = PromotionPanelUI::Ins->GetVisibleItemNum();
    rig.MoveDate(GameData::GetNowTimeSpanSec(GameData::ShopPromotionRefreshTimes.at(second)));
    rig.RunUntil([&] { return !PromotionPanelUI::Ins || PromotionPanelUI::Ins->GetVisibleItemNum() < shown; });
    EXPECT_FALSE(GameData::ShopPromotionList.contains(second));
}

} // namespace

namespace {

TEST(Promotions, TheMainPanelsPromotionButtonShowsOneOfferAlone) {
    GameRig rig({}, {.Promotions = true});
    ShopJourney::AlwaysPromote(rig);
    ShopJourney::EnterMenu(rig, [](Server::Account& account) { account.mutable_player()->set_gold(5000); });
    rig.Await(MainClient::Ins->RefreshShop());
    MainSceneMgr::Ins->RefreshPromotion();
    rig.Tap("PromotionBtn");
    rig.WaitFor("PromotionDialog/Close");
    rig.RunFor(0.5f);
    rig.Shoot("shop/promotion_dialog");
    EXPECT_EQ(rig.FindAll("PromotionDialog/PromotionChest").size() +
                  rig.FindAll("PromotionDialog/PromotionParts").size() +
                  rig.FindAll("PromotionDialog/PromotionCaptain").size(),
              1u);
    rig.Tap("PromotionDialog/Close");
    rig.RunUntil([&] { return !rig.IsShown("PromotionDialog"); });
}

TEST(Promotions, InAHolidaySeasonThePopupAndTheCarouselWearTheHolidayPictures) {
    GameRig rig({}, {.AssetBundles = Content::Root() / "bundles", .Promotions = true, .Holidays = true});
    ShopJourney::AlwaysPromote(rig);
    // A holiday runs, though he has bought all its sales.
    EditRow<Config::onsale>(rig.TheServer().ServedTables(), 1, [](auto& sale) {
        sale.set_start_time("2000-01-01 00:00:00");
        sale.set_end_time("2999-01-01 00:00:00");
    });
    ShopJourney::EnterMenu(rig, [](Server::Account& account) {
        account.mutable_player()->set_gold(5000);
        for (const int sale : {1, 2, 3, 4, 5, 6}) {
            account.add_holidays_bought(sale);
        }
    });
    ASSERT_TRUE(GameData::MyPlayerInfo->isHoliday);
    rig.Await(MainClient::Ins->RefreshShop());
    MainSceneMgr::Ins->RefreshPromotion();
    rig.Tap("PromotionBtn");
    rig.WaitFor("PromotionDialog/Close");
    rig.RunFor(0.5f);
    const Shared<Sprite> picture = Asset::Ins->GetHolidaySprB("holiday_promotion_bg");
    ASSERT_TRUE(picture);
    const Ref<Node> contents = rig.FindAll("PromotionDialog/ContentBg").at(0);
    EXPECT_EQ(contents->Get<Image>()->GetSprite(), picture);
    EXPECT_EQ(contents->Get<Rect>()->Size(), picture->Size());
    rig.Shoot("shop/promotion_dialog_holiday");
    rig.Tap("PromotionDialog/Close");
    rig.RunUntil([&] { return !rig.IsShown("PromotionDialog"); });

    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/Next");
    rig.RunFor(0.5f);
    EXPECT_EQ(rig.FindAll("ShopPanel/Bg").at(0)->Get<Image>()->GetSprite(), picture);
    rig.Shoot("shop/promotions_holiday");
}

// As the chest offer for money opens it, at the waters of its offer, and as the monthly card's screen does.
TEST(Promotions, AChestPreviewShowsTheOffersChestAtItsArenaAndTheMonthlyCardsGift) {
    GameRig rig;
    ShopJourney::EnterMenu(rig);
    constexpr int OfferArena = 6;
    const auto offerChest = CfgMgr::GetRecordById<Config::chest>(8);
    const Ref<Node> offer = MenuMgr::Ins->ShowDialog("PromotionBoxPanel");
    ASSERT_TRUE(offer);
    offer->Get<PromotionBoxDialog>()->Init(OfferArena, "[[chest6]]", {LanguagesTool::ConvertKey("league_lv6")},
                                           Sprite::Get("chests/chest4"), ChestContentsView::GlowOf(4));
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.ShowsText(std::to_string(Rules::AtArena(offerChest->pices_count(), OfferArena))));
    rig.Tap("PromotionBoxPanel/TipsBtn");
    rig.RunFor(0.3f);
    rig.Shoot("shop/promotion_chest_preview");
    rig.Tap("PromotionBoxPanel/Close");
    rig.RunUntil([] { return !PromotionBoxDialog::Ins; });

    const auto card = CfgMgr::GetRecordById<Config::subscribe>(1);
    const auto gift = CfgMgr::GetRecordById<Config::chest>(card->gift_chest_id());
    MenuMgr::Ins->ShowDialog("PromotionBoxPanel")
        ->Get<PromotionBoxDialog>()
        ->VipInit(Sprite::Get("chests/chest3"), ChestContentsView::GlowOf(3));
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.ShowsText(std::to_string(Rules::AtArena(gift->pices_count(), GameData::MyArenaLv()))));
    rig.Shoot("shop/monthly_card_chest_preview");
}

} // namespace
