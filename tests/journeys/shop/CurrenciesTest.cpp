#include "config/CfgMgr.h"
#include "engine/ui/Text.h"
#include "tests/journeys/shop/ShopJourney.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

bool Loading() {
    return MenuMgr::Ins->Loading->IsShown();
}

Ref<Node> Offer(GameRig& rig, const std::string& kind, int place) {
    return rig.ScrollTo(rig.FindAll("ShopPanel/" + kind).at(place));
}

} // namespace

TEST(Currencies, ATokenPackPaysItsBonusOnlyOnceAndTokensBuyDiamondsThatBuyGold) {
    GameRig rig({}, {.TokenPackBonus = true});
    ShopJourney::EnterMenu(rig, [](Server::Account& account) {
        account.mutable_player()->set_rmbtoken(0);
        account.mutable_player()->set_gem(100);
    });
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/TokenItem");
    rig.RunFor(0.2f);
    rig.Tap("TokenTab");
    rig.RunFor(0.5f);
    rig.Shoot("payments/token_packs");
    const auto& pack = CfgMgr::GetTable<Config::token_shop>()->records(0);

    rig.Tap(Offer(rig, "TokenItem", 0)->Find("Btn"));
    rig.Tap("SystemPanel/Cancel");
    rig.RunUntil([] { return !Loading(); });
    EXPECT_EQ(rig.StoredAccount().player().rmbtoken(), 0);

    for (const std::int64_t expected : {2 * pack.num(), 3 * pack.num() + pack.extra_num()}) {
        rig.Tap(Offer(rig, "TokenItem", 0)->Find("Btn"));
        rig.Tap("SystemPanel/Confirm");
        rig.RunUntil([] { return !Loading(); });
        rig.RunFor(1.5f);
        EXPECT_EQ(rig.StoredAccount().player().rmbtoken(), expected);
        rig.RunUntil([&] { return MenuMgr::Ins->TokenText->PlainText() == std::to_string(expected); });
        // The first purchase's bonus is gone from the badge.
        EXPECT_FALSE(Offer(rig, "TokenItem", 0)->Find("ExtraBg")->ActiveInScene());
    }

    const auto& diamonds = CfgMgr::GetTable<Config::exchange_diamond>()->records(0);
    const std::int64_t tokens = rig.StoredAccount().player().rmbtoken();
    rig.Tap("DiamondTab");
    rig.RunFor(0.5f);
    rig.Shoot("payments/diamonds");
    rig.Tap(Offer(rig, "DiamondItem", 0)->Find("Btn"));
    rig.RunUntil([] { return !Loading(); });
    rig.RunFor(1.5f);
    EXPECT_EQ(rig.StoredAccount().player().rmbtoken(), tokens - diamonds.token());
    EXPECT_EQ(rig.StoredAccount().player().gem(), 100 + diamonds.gem());

    const auto& gold = CfgMgr::GetTable<Config::exchange_shop>()->records(0);
    const std::int64_t gems = rig.StoredAccount().player().gem();
    const std::int64_t goldBefore = rig.StoredAccount().player().gold();
    rig.Tap("GoldTab");
    rig.RunFor(0.5f);
    rig.Shoot("payments/gold");
    rig.Tap(Offer(rig, "GoldItem", 0)->Find("Btn"));
    rig.RunUntil([] { return !Loading(); });
    rig.RunFor(1.5f);
    EXPECT_EQ(rig.StoredAccount().player().gem(), gems - gold.gem());
    EXPECT_EQ(rig.StoredAccount().player().gold(), goldBefore + gold.gold());
    rig.RunUntil([&] { return MenuMgr::Ins->GoldText->PlainText() == std::to_string(goldBefore + gold.gold()); });
}
