/*
 * Runs purchases through the shop's mediator with answers made by hand. Order stalls the server,
 * places an order and feeds in the chosen result; the tests then tap the payment panel and feed in
 * the delivery. MenuStage notes the texts and the state of the loading overlay, which tell how a
 * purchase ended.
 */
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Rewards.h"
#include "data/account/PaymentSession.h"
#include "net/MainClient.h"
#include "platform/local/MainActivity.h"
#include "tests/journeys/startup/MenuStage.h"
#include "ui/economy/IapMediater.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

Task<bool> IAccept(MainActivity::Purchase) {
    co_return true;
}

class Purchase : public testing::Test {
protected:
    /// Orders a product. The local server has no shop, so its answer is put in here.
    void Order(Msg::BuyGoods4MorvaneA::Rlt result) {
        rig.StallServer();
        // Raised by hand, so that a later false proves that the purchase's end lowered it.
        menu.IsLoading = true;
        mediator.BuySuccessCallback = {&menu, [this](Shared<Msg::ShopPromotion>) { ++purchases; }};
        mediator.BuyProductID("product");
        Msg::BuyGoods4MorvaneA answer;
        answer.set_rlt(result);
        Receive(answer);
    }

    template <class Message>
    void Receive(const Message& message) {
        MainClient::Ins->OnMsgReceiveDo(Common::PackMsg(message));
        rig.Step();
    }

    GameRig rig;
    // Members are built in the order of declaration, and the stage uses the rig in its
    // constructor.
    MenuStage menu{rig};
    IapMediater& mediator = *IapMediater::Instance();
    int purchases = 0;
};

} // namespace

TEST_F(Purchase, GoodsComeWithTheDeliveryAndOnlyAPendingOneIsShown) {
    EXPECT_FALSE(PaymentSession::PubIapInfo.OpenId.empty());
    const auto product = CfgMgr::GetTable<Config::iaps_shop>()->records(0);
    EXPECT_EQ(IapMediater::GetPriceByID(product.product_id()), product.price_rmb());
    EXPECT_EQ(IapMediater::GetPriceByID("nothing"), "");

    MainActivity::Settle = IAccept;
    GameData::CurIapPromotionIndex = GameData::VipPromotionIndex;
    Order(Msg::BuyGoods4MorvaneA::Success);
    rig.Tap("SystemPanel/Confirm");
    // Paying alone tells nothing and keeps the overlay up; the delivery below ends the purchase.
    EXPECT_THAT(menu.Told(), IsEmpty());
    EXPECT_TRUE(menu.IsLoading);

    Msg::BuyIapPromotionA delivery;
    delivery.set_rlt(Msg::BuyIapPromotionA::Success);
    delivery.set_gem(999);
    delivery.set_chestgold(50);
    delivery.set_vipremainingtime(3600);
    Msg::Pice& parts = *delivery.add_pices();
    parts.set_shipcfgid(1);
    parts.set_picetype(Msg::MT_Armor);
    parts.set_picecnt(3);
    const int partsBefore = GameData::AllShips.at(1)->ArmorPices;
    Receive(delivery);
    EXPECT_FALSE(menu.IsLoading);
    EXPECT_EQ(GameData::MyPlayerInfo->gem, 999);
    EXPECT_EQ(GameData::GetNowTimeSpanSec(GameData::VipEndTime), 3600);

    // The same delivery a second time: the parts add up, 3 + 3 = 6, but the callback has counted
    // one purchase.
    Receive(delivery);
    EXPECT_EQ(GameData::AllShips.at(1)->ArmorPices, partsBefore + 6);
    EXPECT_EQ(Rewards::Cards.size(), 2U);
    EXPECT_EQ(purchases, 1);

    // The server is still stalled by Order, so this answer is fed in by hand too. Here the success
    // is told after the payment, without a delivery.
    mediator.BuyTokenSuccessCallback = {&menu, [this] { ++purchases; }};
    mediator.BuyGem("tokens", "60");
    Msg::BuyGoods4MorvaneA ordered;
    ordered.set_rlt(Msg::BuyGoods4MorvaneA::Success);
    Receive(ordered);
    rig.Tap("SystemPanel/Confirm");
    EXPECT_THAT(menu.Told(), ElementsAre("[[charge_sucess]]"));
    EXPECT_EQ(purchases, 2);
}

TEST_F(Purchase, EveryFailureLiftsTheOverlayAndGivesNothing) {
    // Told empties its list, so each call sees just the text of the failure before it.
    const auto expectEnd = [&](const char* text) {
        EXPECT_THAT(menu.Told(), ElementsAre(text));
        EXPECT_FALSE(menu.IsLoading) << text;
    };
    Order(Msg::BuyGoods4MorvaneA::Other);
    expectEnd("[[charge_fail]]");

    Order(Msg::BuyGoods4MorvaneA::Success);
    rig.Tap("SystemPanel/Cancel");
    expectEnd("[[charge_cancel]]");

    menu.IsLoading = true;
    Msg::BuyIapPromotionA refusal;
    refusal.set_rlt(Msg::BuyIapPromotionA::Err_HasBuy);
    Receive(refusal);
    expectEnd("[[charge_fail]]");
    // The refusal's gem field was left at its default of 0, so a 0 here would mean that it had
    // been applied.
    EXPECT_NE(GameData::MyPlayerInfo->gem, 0);

    Order(Msg::BuyGoods4MorvaneA::Err_Repeated);
    expectEnd("[[login_out_time]]");
    mediator.IosPayMessage("need_login");
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.IsShown("SystemPanel"));
    // Runs the answer that the stage kept from the prompt. Until then the login panel must stay
    // closed.
    menu.Yes();
    EXPECT_TRUE(menu.IsLoading);
    rig.Tap("SystemPanel/Entry");
    expectEnd("[[yiri_login_success]]");
    EXPECT_EQ(purchases, 0);
}
