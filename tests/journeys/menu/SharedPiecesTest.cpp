// The pieces that the menu's screens share, in the real menu against the local server.

#include "data/GameData.h"
#include "data/Rewards.h"
#include "engine/ui/Text.h"
#include "tests/rig/game/GameRig.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/PaidAction.h"
#include "ui/widgets/RewardFlight.h"

#include <gtest/gtest.h>

namespace {

// Both have to hold in the same check: a chain that is over under a loading screen still up keeps
// the wait going.
void WaitForPopUpsToEnd(GameRig& rig) {
    rig.RunUntil([] { return MenuMgr::Ins->IsChainOver() && !MenuMgr::Ins->Loading->IsShown(); });
}

Task<PaidOutcome> INeverSent(bool* sent) {
    *sent = true;
    co_return PaidOutcome{.Success = true};
}

TEST(SharedPieces, AShortPriceOffersTheShopAndWonGoldFliesIntoTheBar) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gem(10); });
    WaitForPopUpsToEnd(rig);

    const Ref<PaidAction> paid = MenuMgr::Ins->GetNode()->Add<PaidAction>();
    bool sent = false;
    // The account holds 10 gems and the cost is 11, one too many, so Run has to refuse. The flag
    // is looked at a second later, which would also catch a Send that ran late.
    EXPECT_FALSE(paid->Run({.Cost = {Currency::Gems, 11}, .Send = [&] { return INeverSent(&sent); }}));
    rig.RunFor(1);
    EXPECT_FALSE(sent);
    EXPECT_EQ(rig.TextOf("PromptDialog/Btn1Text"), "去商店") << "a short price of gems offers the shop";
    rig.Shoot("widgets/menu_short_price");
    rig.Tap("PromptDialog/Btn2");
    rig.RunFor(1);

    // Read before the grant, since the bar is expected to end at this count plus 500.
    const std::int64_t before = GameData::MyPlayerInfo->gold;
    Rewards::Grant(Reward::Of(Currency::Gold, 500));
    RewardFlight::Fly(MenuMgr::Ins->MainPanel, Reward::Of(Currency::Gold, 500));
    rig.RunFor(0.3F);
    rig.Shoot("widgets/menu_gold_flight");
    // The text is compared once the menu takes touches again, not in mid-flight.
    rig.RunUntil([] { return MenuMgr::Ins->CanTouch; });
    EXPECT_EQ(MenuMgr::Ins->GoldText->Written(), std::to_string(before + 500));
}

} // namespace
