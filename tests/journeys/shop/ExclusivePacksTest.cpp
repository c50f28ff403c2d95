/*
 * Buys the exclusive packs of two store families through the payment page and compares the goods
 * with the config tables, the stored account and the game's data. One pack is paid for while the
 * main link is cut, by swapping the payment's settle hook for one that drops the link first; its
 * goods must arrive once, after the reconnection. Other tests let the offer run out during an open
 * payment and fit both dialogs to a range of screen shapes. Entering as a newcomer comes first in
 * each test, because the packs are on sale only then.
 */
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/ui/Text.h"
#include "platform/local/MainActivity.h"
#include "platform/local/PayDeskLink.h"
#include "server/WorldClock.h"
#include "tests/journeys/menu/BarCounts.h"
#include "tests/journeys/shop/ShopJourney.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/common/LoadingUI.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/economy/exclusive/ExclusivePackDialog.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

// The iap_type values by which PackOf tells the two families' products apart.
constexpr int AndroidPacks = 9;
constexpr int IosPacks = 7;

struct Pack {
    int Captain = 0;
    int Pieces = 0;
    std::int64_t Gold = 0;
    std::int64_t Gems = 0;
};

// Collects the promotion ids of one kind in table order and looks up the one at the given place.
// PackOf(9, 2) thus reads the promotion of the third product whose iap_type is 9, which must be
// the one the dialog shows as Pack2.
Pack PackOf(int kind, int place) {
    std::vector<int> offers;
    for (const auto& product : CfgMgr::GetTable<Config::iaps_shop>()->records()) {
        if (product.iap_type() == kind) {
            offers.push_back(product.promotion_id());
        }
    }
    const auto offer = CfgMgr::GetRecordById<Config::rmb_promotion>(offers.at(place));
    return {offer->captain_id(), offer->captain_num(), offer->gold_num(), offer->diamond_num()};
}

// A captain the player does not hold counts as 0 pieces, so before and after can be compared even
// when the pack brings a new captain.
int StoredPieces(const Server::Account& account, int captain) {
    for (const auto& held : account.captains()) {
        if (held.cfgid() == captain) {
            return held.pices();
        }
    }
    return 0;
}

bool Loading() {
    return MenuMgr::Ins->Loading->IsShown();
}

// Gives an empty string while no toast has been made yet, so a missing toast fails the comparison
// instead of crashing.
std::string Toasted() {
    return TextTipsMgr::Ins ? TextTipsMgr::Ins->GetNode()->GetBelow<Text>()->PlainText() : "";
}

// An order whose delivery is not empty has been paid for, but its goods have not yet been handed
// to the game.
bool HasWaitingDelivery(const Server::Account& account) {
    return std::ranges::any_of(account.pay_orders(), [](const auto& order) { return !order.delivery().empty(); });
}

// The settle hook receives nothing but the purchase, so the rig reaches it, and its finding comes
// back, through these two. The pointer must be set before the hook is put in place.
GameRig* cutting = nullptr;
bool deliveryWaited = false;

/// The payment service hears of the payment only once the game's main link is down.
Task<bool> ICutLinkThenSettle(MainActivity::Purchase purchase) {
    cutting->CutMainLink();
    const bool isTaken = co_await PayDeskLink::Settle(std::move(purchase.UrlParams));
    deliveryWaited = HasWaitingDelivery(cutting->StoredAccount());
    co_return isTaken;
}

/// A player in his first days, for whom the packs are on sale.
void EnterMenuAsNewcomer(GameRig& rig) {
    rig.EnterMenu([](Server::Account& account) { account.set_joined_at(Server::WorldClock::Now()); });
    // The pop-ups of a new player's first days are put aside.
    constexpr int MostFrames = 500;
    const auto isOver = [] { return MenuMgr::Ins->IsChainOver() && !Loading(); };
    // The pop-ups come at no fixed frame, so each frame closes whichever can be reached. The loop
    // is bounded, and the wait after it still insists that the chain is over.
    for (int frame = 0; frame < MostFrames && !isOver(); ++frame) {
        for (const char* close : {"NewPlayerScoreDialog/Close", "PromotionDialog/Close"}) {
            if (rig.CanReach(close)) {
                rig.Tap(close);
            }
        }
        rig.Step();
    }
    rig.RunUntil(isOver);
}

void OpenPacks(GameRig& rig) {
    rig.Tap("AndroidSp");
    rig.WaitFor("AndroidSpDialog/Pack2/Btn");
    rig.RunFor(0.5f);
}

} // namespace

TEST(ExclusivePacks, ABoughtPackSellsOutACancelledOneRunsOnAndOneCutOffArrivesOnceAfterTheReconnection) {
    GameRig rig;
    EnterMenuAsNewcomer(rig);
    ASSERT_TRUE(rig.IsShown("AndroidSp"));
    rig.Shoot("payments/exclusive_packs_entry");
    OpenPacks(rig);
    rig.Shoot("payments/exclusive_packs");
    const Pack first = PackOf(AndroidPacks, 0);
    const Pack third = PackOf(AndroidPacks, 2);
    const Server::Account before = rig.StoredAccount();

    rig.Tap("AndroidSpDialog/Pack0/Btn");
    rig.Tap("SystemPanel/Confirm");
    rig.RunUntil([] { return !Loading(); });
    rig.RunFor(2);
    EXPECT_TRUE(rig.IsShown("AndroidSpDialog/Pack0/SoldOutBg"));
    EXPECT_FALSE(rig.IsShown("AndroidSpDialog/Pack0/Btn"));
    const Server::Account bought = rig.StoredAccount();
    EXPECT_EQ(bought.player().gold(), before.player().gold() + first.Gold);
    EXPECT_EQ(StoredPieces(bought, first.Captain), StoredPieces(before, first.Captain) + first.Pieces);
    // The game's own piece count must follow the stored one without a new login.
    EXPECT_EQ(GameData::AllCaptains.at(first.Captain)->Pices, StoredPieces(bought, first.Captain));
    rig.RunUntil([&] { return MenuMgr::Ins->GoldText->PlainText() == std::to_string(bought.player().gold()); });
    EXPECT_TRUE(GameData::MyPlayerInfo->region.starts_with("ios::"));
    EXPECT_EQ(bought.player().region(), GameData::MyPlayerInfo->region);
    AwaitBarCounts(rig);
    rig.Shoot("payments/exclusive_pack_sold_out");

    rig.Tap("AndroidSpDialog/Pack1/Btn");
    rig.Tap("SystemPanel/Cancel");
    rig.RunFor(0.2f);
    EXPECT_EQ(Toasted(), "已取消支付");
    EXPECT_FALSE(Loading());
    // Two readings two seconds apart must differ, which shows that the countdown survived the
    // cancelled payment.
    const std::string clock = rig.TextOf("AndroidSpDialog/RemainingTime");
    rig.RunFor(2);
    EXPECT_NE(rig.TextOf("AndroidSpDialog/RemainingTime"), clock);
    EXPECT_TRUE(rig.IsShown("AndroidSpDialog/Pack1/Btn"));
    EXPECT_EQ(rig.StoredAccount().player().gold(), bought.player().gold());

    cutting = &rig;
    // The former hook is kept and put back at the end, since this static one would otherwise cut
    // the link in later tests too.
    const auto settle = std::exchange(MainActivity::Settle, ICutLinkThenSettle);
    rig.Tap("AndroidSpDialog/Pack2/Btn");
    rig.Tap("SystemPanel/Confirm");
    const std::int64_t paid = bought.player().gold() + third.Gold;
    // First the server books the goods, then the game learns of them. The second wait has a longer
    // limit because the reconnection lies in between.
    rig.RunUntil([&] { return rig.StoredAccount().player().gold() == paid; });
    rig.RunUntil([&] { return GameData::MyPlayerInfo->gold == paid && !Loading(); }, 30);
    // The further three seconds leave room for a second delivery to show. With 1000 gold and a
    // pack of 500, the balance must stay at 1500 and not reach 2000.
    rig.RunFor(3);
    const Server::Account after = rig.StoredAccount();
    EXPECT_EQ(after.player().gold(), paid);
    EXPECT_EQ(GameData::MyPlayerInfo->gold, paid);
    EXPECT_EQ(StoredPieces(after, third.Captain), StoredPieces(bought, third.Captain) + third.Pieces);
    EXPECT_EQ(GameData::AllCaptains.at(third.Captain)->Pices, StoredPieces(after, third.Captain));
    // Proves that the goods really waited on the server. Without this, a delivery over a link that
    // was still up would pass as well.
    EXPECT_TRUE(deliveryWaited);
    EXPECT_FALSE(HasWaitingDelivery(after));
    // A state of false means sold out. The pack at place 1, whose payment was cancelled, must
    // still be on offer.
    EXPECT_FALSE(GameData::AndroidSpState.at(2));
    EXPECT_TRUE(GameData::AndroidSpState.at(1));
    // The dialog outlived the reconnection, and heard of the goods.
    EXPECT_TRUE(rig.IsShown("AndroidSpDialog/Pack2/SoldOutBg"));
    rig.Shoot("payments/exclusive_packs_after_reconnection");
    MainActivity::Settle = settle;
}

TEST(ExclusivePacks, TheOtherFamilysPacksHoldGemsAndTheOffersEndWaitsForAPaymentUnderWay) {
    GameRig rig;
    EnterMenuAsNewcomer(rig);
    // That store family's entry is not on this platform's main panel.
    GameData::IosSpType = 2;
    MenuMgr::Ins->ShowIosSp();
    rig.WaitFor("IosSpDialog/Pack2/Btn");
    rig.RunFor(0.5f);
    rig.Shoot("payments/exclusive_packs_gems");
    const Pack first = PackOf(IosPacks, 0);
    const Server::Account before = rig.StoredAccount();

    rig.Tap("IosSpDialog/Pack0/Btn");
    rig.Tap("SystemPanel/Confirm");
    rig.RunUntil([] { return !Loading(); });
    rig.RunFor(2);
    const Server::Account bought = rig.StoredAccount();
    EXPECT_EQ(bought.player().gem(), before.player().gem() + first.Gems);
    EXPECT_EQ(bought.player().gold(), before.player().gold() + first.Gold);
    rig.RunUntil([&] { return MenuMgr::Ins->GemText->PlainText() == std::to_string(bought.player().gem()); });
    EXPECT_TRUE(rig.IsShown("IosSpDialog/Pack0/SoldOutBg"));

    rig.Tap("IosSpDialog/Pack1/Btn");
    rig.WaitFor("SystemPanel/Cancel");
    // The payment page is open before the date moves, and the extra second puts the date just past
    // the offer's end.
    rig.MoveDate(GameData::GetNowTimeSpanSec(GameData::SpEndTime) + 1);
    rig.RunFor(1);
    // The dialog stays up at zero while a payment is under way and closes only after that payment
    // has been cancelled.
    EXPECT_TRUE(rig.IsShown("IosSpDialog"));
    EXPECT_EQ(rig.TextOf("IosSpDialog/RemainingTime"), "00:00:00");
    rig.Tap("SystemPanel/Cancel");
    rig.RunUntil([&] { return !rig.IsShown("IosSpDialog"); });
    EXPECT_EQ(rig.StoredAccount().player().gem(), bought.player().gem());
}

class ExclusivePacksShape : public testing::TestWithParam<ScreenShape> {};

TEST_P(ExclusivePacksShape, BothDialogsFitTheScreenBelowTheTopBar) {
    GameRig rig({.Size = GetParam().Size});
    EnterMenuAsNewcomer(rig);
    MenuMgr::Ins->ShowIosSp();
    rig.WaitFor("IosSpDialog/Pack2/Btn");
    rig.RunFor(0.5f);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "IosSpDialog/Bg"));
    EXPECT_TRUE(ScreenShapes::BelowTheTopBar(rig, "IosSpDialog/Title"));
    EXPECT_TRUE(ScreenShapes::InReach(
        rig, {"IosSpDialog/Close", "IosSpDialog/Pack0/Btn", "IosSpDialog/Pack1/Btn", "IosSpDialog/Pack2/Btn"}));
    rig.Shoot(fmt::format("payments/exclusive_packs_{}", GetParam().Name));
    rig.Tap("IosSpDialog/Close");
    // The first dialog must be gone before the second opens, so that each is measured alone.
    rig.RunUntil([&] { return !rig.IsShown("IosSpDialog"); });
    MenuMgr::Ins->ShowAndroidSp();
    rig.WaitFor("AndroidSpDialog/Pack2/Btn");
    rig.RunFor(0.5f);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "AndroidSpDialog/Bg"));
    EXPECT_TRUE(ScreenShapes::BelowTheTopBar(rig, "AndroidSpDialog/Title"));
}

INSTANTIATE_TEST_SUITE_P(Screens, ExclusivePacksShape, ScreenShapes::Every, ScreenShapes::NameOf);
