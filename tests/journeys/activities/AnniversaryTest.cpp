/*
 * Spends tokens in the anniversary's exchange, first on gold and then on a chest, and follows each
 * purchase through the server's account, the client's data and the labels on screen. The date and
 * the tokens are changed while the menu is already open, so the client has to ask for the
 * activities again before the centre is opened.
 */
#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "server/world/Schedule.h"
#include "tests/journeys/activities/ActivityRig.h"
#include "tests/rig/game/GameRig.h"
#include "ui/activities/centre/ActiveMgr.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

using namespace ActivityRig;

/// The anniversary's first day, a week into the season.
constexpr int FirstDay = 8;
constexpr int GoldGoods = 500;
constexpr int GoldCost = 10;
constexpr int PartsChestGoods = 4;
constexpr int ChestCost = 40;
constexpr int ChestParts = 10;
// 65 in all: the gold leaves 55 and the chest 15, so both can be paid and tokens are still left at
// the end.
constexpr int Tokens = GoldCost + ChestCost + 15;

} // namespace

TEST(Anniversary, TheCentreOpensOnItsExchangeWhileTokensAreLeft) {
    GameRig rig;
    rig.EnterMenu();
    MoveToSeasonDay(rig, FirstDay);
    rig.EditAccount([](Server::Account& account) { account.mutable_anniversary()->set_tokens(Tokens); });
    // The edit reached only the server's account; without this request the client would still hold
    // what it fetched at the login.
    rig.Await(MainClient::Ins->GetActiveInfo());
    ASSERT_TRUE(GameData::AnniversaryInfo);
    EXPECT_EQ(GameData::AnniversaryInfo->token(), Tokens);
    AwaitQuiet(rig);
    rig.Tap("NoticeBtn");
    rig.WaitFor("ActivePanel");
    EXPECT_EQ(ActiveMgr::Ins->CurTag(), ActiveMgr::Events);
    rig.Tap(rig.FindAll("Titles/TitleRow").back());
    rig.WaitFor("AnniversaryPanel");
    rig.RunFor(1);
    rig.Shoot("activities/anniversary");

    const int64_t gold = rig.StoredAccount().player().gold();
    rig.Tap(rig.FindAll("Goods/ExchangeBtn").at(0));
    AwaitQuiet(rig);
    EXPECT_EQ(rig.StoredAccount().player().gold(), gold + GoldGoods);
    EXPECT_EQ(rig.StoredAccount().anniversary().tokens(), Tokens - GoldCost);
    // The account, the client's copy and the label are checked one by one, since each could lag
    // behind the others.
    EXPECT_EQ(GameData::AnniversaryInfo->token(), Tokens - GoldCost);
    EXPECT_EQ(rig.TextOf("TokenNum"), std::to_string(Tokens - GoldCost));
    rig.RunFor(2);
    rig.Shoot("activities/anniversary_exchanged");

    // A chest among the goods opens as it is exchanged, and holds the parts that its cards show, and no gold that the
    // bar would never see.
    const int64_t goldBeforeChest = rig.StoredAccount().player().gold();
    const int64_t partsBeforeChest = PartsOnShips(rig.StoredAccount());
    // The fifth of the goods may lie outside the visible part of the list, where a tap would miss
    // it.
    rig.Tap(rig.ScrollTo(rig.FindAll("Goods/ExchangeBtn").at(PartsChestGoods)));
    rig.TapThroughReveal();
    AwaitQuiet(rig);
    EXPECT_EQ(rig.StoredAccount().anniversary().tokens(), Tokens - GoldCost - ChestCost);
    // Summed over all ships, so it does not matter which ship or module the ten parts went to.
    EXPECT_EQ(PartsOnShips(rig.StoredAccount()), partsBeforeChest + ChestParts);
    EXPECT_EQ(rig.StoredAccount().player().gold(), goldBeforeChest);
    EXPECT_EQ(rig.TextOf("Top/GoldText"), std::to_string(goldBeforeChest));
    EXPECT_TRUE(rig.IsShown("AnniversaryPanel"));
    EXPECT_EQ(rig.TextOf("TokenNum"), std::to_string(Tokens - GoldCost - ChestCost));
}
