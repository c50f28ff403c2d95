#include "data/GameData.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "tests/journeys/shop/ShopJourney.h"
#include "tests/support/TableEdits.h"
#include "ui/common/LoadingUI.h"
#include "ui/economy/promotions/PromotionChestUI.h"
#include "ui/economy/promotions/PromotionPanelUI.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

/// Every day brings promotions.
void AlwaysPromote(GameRig& rig) {
    EditRow<Config::promotion_rate>(rig.TheServer().ServedTables(), 1, [](auto& rates) {
        for (const char* day : {"monday_rate", "tuesday_rate", "wednesday_rate", "thursday_rate", "friday_rate",
                                "saturday_rate", "sunday_rate"}) {
            rates.GetReflection()->SetInt32(&rates, rates.GetDescriptor()->FindFieldByName(day), 100);
        }
    });
}

TEST(Promotions, AChestPromotionIsBoughtAndTheNextFollowsRightAfterIt) {
    GameRig rig({}, {.Promotions = true});
    AlwaysPromote(rig);
    ShopJourney::EnterMenu(rig, [](Server::Account& account) {
        account.mutable_player()->set_gold(5000);
        account.mutable_player()->set_gem(500);
    });
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/PromotionChest/Btn");
    rig.RunFor(0.5f);
    rig.Shoot("shop/promotion_chest");
    ASSERT_EQ(PromotionPanelUI::Ins->GetVisibleItemNum(), 4);
    EXPECT_TRUE(rig.IsShown("ShopPanel/Next"));

    const Ref<Node> shown = rig.FindAll("ShopPanel/PromotionChest").front();
    const int bought = shown->Get<PromotionChestUI>()->PromotionIndex();
    const std::int64_t gold = rig.StoredAccount().player().gold();
    rig.Tap("ShopPanel/PromotionChest/Btn");
    ShopJourney::TapThroughReveal(rig);
    EXPECT_LT(rig.StoredAccount().player().gold() + rig.StoredAccount().player().gem(), gold + 500);
    EXPECT_FALSE(GameData::ShopPromotionList.contains(bought));
    EXPECT_EQ(PromotionPanelUI::Ins->GetVisibleItemNum(), 4);
    const int next = rig.FindAll("ShopPanel/PromotionChest").front()->Get<PromotionChestUI>()->PromotionIndex();
    EXPECT_NE(next, bought);
    EXPECT_EQ(MenuMgr::Ins->GoldText->PlainText(), std::to_string(rig.StoredAccount().player().gold()));
}

TEST(Promotions, APartsPromotionSellsEachModuleOnceAndGivesWayAfterTheLast) {
    GameRig rig({}, {.Promotions = true});
    AlwaysPromote(rig);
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
    EXPECT_EQ(PromotionPanelUI::Ins->GetVisibleItemNum(), 4);
}

TEST(Promotions, ACaptainsPiecesAreBoughtForTokensAfterAQuestion) {
    GameRig rig({}, {.Promotions = true});
    AlwaysPromote(rig);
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
    AlwaysPromote(rig);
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
    AlwaysPromote(rig);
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

} // namespace
