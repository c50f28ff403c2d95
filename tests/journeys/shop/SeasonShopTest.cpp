#include "data/GameData.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "tests/journeys/shop/ShopJourney.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

constexpr int GoldItem = 2;
constexpr int ChestItem = 4;

/// As the season ranking opens it, after its request has told the purchases left.
void OpenSeasonShop(GameRig& rig) {
    rig.Await(MainClient::Ins->TotalRankMembers(false));
    MenuMgr::Ins->ShowDialog("SeasonShopDialog");
    rig.WaitFor("SeasonShopDialog/SeasonShopItem");
    rig.RunFor(0.5f);
}

TEST(SeasonShop, SellsGoldAndAChestForSeasonTokensAsOftenAsTheSeasonAllows) {
    GameRig rig;
    ShopJourney::EnterMenu(rig, [](Server::Account& account) { account.mutable_player()->set_seasontoken(300); });
    OpenSeasonShop(rig);
    rig.Shoot("shop/season_shop");
    const auto items = rig.FindAll("SeasonShopDialog/SeasonShopItem");
    ASSERT_GE(items.size(), 4u);

    const std::int64_t gold = rig.StoredAccount().player().gold();
    rig.Tap(items.at(GoldItem - 1)->Find("Btn"));
    rig.RunUntil([&] { return rig.StoredAccount().player().seasontoken() == 220; });
    rig.RunFor(2);
    EXPECT_EQ(rig.StoredAccount().player().gold(), gold + 1000);
    EXPECT_EQ(GameData::MyPlayerInfo->gold, gold + 1000);
    EXPECT_EQ(rig.TextOf("SeasonShopDialog/TokenValue"), "220");
    EXPECT_EQ(GameData::SeasonShopState.at(GoldItem - 1), 4);

    rig.Tap(rig.ScrollTo(items.at(ChestItem - 1)->Find("Btn")));
    ShopJourney::TapThroughReveal(rig);
    EXPECT_EQ(rig.StoredAccount().player().seasontoken(), 130);
    EXPECT_EQ(rig.StoredAccount().season_shop().bought(ChestItem - 1), 1);
    rig.Await(MainClient::Ins->TotalRankMembers(false));
    EXPECT_EQ(GameData::SeasonShopState.at(ChestItem - 1), 4);
}

TEST(SeasonShop, WithTooFewTokensItSaysSoAndSendsNothing) {
    GameRig rig;
    ShopJourney::EnterMenu(rig);
    OpenSeasonShop(rig);
    rig.Tap(rig.FindAll("SeasonShopDialog/SeasonShopItem").front()->Find("Btn"));
    rig.RunFor(0.3f);
    ASSERT_TRUE(TextTipsMgr::Ins);
    EXPECT_EQ(TextTipsMgr::Ins->GetNode()->GetBelow<Text>()->PlainText(), "赛季币不足");
    EXPECT_EQ(rig.StoredAccount().season_shop().bought_size(), GameData::SeasonShopState.size());
}

} // namespace
