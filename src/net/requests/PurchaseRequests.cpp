/*
 * Sends the requests for purchases, the VIP award, the subscription, the battle pass and the ad
 * rewards, and writes what comes back into GameData, Me() and PaymentSession. A method fills in a
 * Msg request, awaits DoRequestEasy, merges what the client keeps and returns the answer, a part
 * of it or nothing. Where a purchase brings pieces, Rewards::AddPices runs on Success, while
 * MergeBalances runs after a refusal too. BuyGoods4Morvane needs its product in
 * PaymentSession::IapInfoMap beforehand, and BattlePassQuickLvUp updates the record that
 * GetBattlePassInfo has stored.
 */
#include "net/MainClient.h"

#include "data/GameData.h"
#include "data/Rewards.h"
#include "data/ServerValues.h"
#include "data/account/PaymentSession.h"
#include "net/Hotfix.h"
#include "net/requests/BalanceTable.h"
#include "net/requests/Merging.h"

Task<> MainClient::BuyGem(int id) {
    PATCH_POINT(MainClient::BuyGem, id);
    Msg::BuyGemR request;
    request.set_id(id);
    PaymentSession::PubIapInfo.Sign(request);
    const auto answer = co_await DoRequestEasy(request);
    MergeBalances(answer);
}

// The strings are taken by value, so the coroutine frame owns them and they stay valid whenever
// the body runs.
Task<Msg::BoughtGoodsA::Rlt> MainClient::BuyGem(int payChannel, std::string orderCode, std::string sign) {
    PATCH_POINT(MainClient::BuyGem, payChannel, orderCode, sign);
    Msg::BoughtGoodsR request;
    request.set_ordercode(orderCode);
    request.set_signature(sign);
    request.set_paychanid(payChannel);
    const auto answer = co_await DoRequestEasy(request);
    MergeBalances(answer);
    co_return answer.rlt();
}

Task<Msg::BuyIapPromotionA> MainClient::BuyIapPrmotion(int payChannel, std::string orderCode, std::string sign) {
    PATCH_POINT(MainClient::BuyIapPrmotion, payChannel, orderCode, sign);
    Msg::BuyIapPromotionR request;
    request.set_receiptdata(orderCode);
    request.set_signature(sign);
    request.set_channeltype(payChannel);
    // The index is read from GameData once, here. After the await the code asks request.index()
    // instead, so the answer is matched to the promotion that was sent even if another one has
    // become current meanwhile.
    request.set_index(GameData::CurIapPromotionIndex);
    auto answer = co_await DoRequestEasy(request);
    if (answer.rlt() == Msg::BuyIapPromotionA::Success) {
        const bool isVipCard = request.index() == GameData::VipPromotionIndex;
        const auto offer = GameData::ShopPromotionList.ValueOr(request.index());
        if (isVipCard) {
            GameData::VipEndTime = SecondsFromNow(answer.vipremainingtime());
        }
        // The flag is true for the VIP card whether or not its offer is in the list. For another
        // index it needs an offer that is found and has the type PT_Iap, so a missing offer gives
        // false.
        Rewards::AddPices(answer.pices(), isVipCard || (offer && offer->promotiontype() == Msg::PT_Iap),
                          answer.chestgold());
    }
    MergeBalances(answer);
    co_return answer;
}

Task<Msg::BuyIapHolidayPromotionA> MainClient::BuyIapHolidayPrmotion(int payChannel, std::string orderCode,
                                                                     std::string sign, bool isChest) {
    PATCH_POINT(MainClient::BuyIapHolidayPrmotion, payChannel, orderCode, sign, isChest);
    Msg::BuyIapHolidayPromotionR request;
    request.set_receiptdata(orderCode);
    request.set_signature(sign);
    request.set_channeltype(payChannel);
    request.set_id(GameData::CurHolidayPromotionId);
    auto answer = co_await DoRequestEasy(request);
    if (answer.rlt() == Msg::BuyIapHolidayPromotionA::Success) {
        // The promotion's type is not looked up here as it is in BuyIapPrmotion: the caller
        // decides through isChest.
        Rewards::AddPices(answer.pices(), isChest, answer.chestgold());
    }
    MergeBalances(answer);
    co_return answer;
}

Task<Msg::BuyGoods4MorvaneA::Rlt> MainClient::BuyGoods4Morvane(std::string productId) {
    PATCH_POINT(MainClient::BuyGoods4Morvane, productId);
    // An unknown product is answered locally with Err_Repeated and no request goes out, so a
    // caller cannot tell this case from the same result sent by the server. The check also keeps
    // at() below from being called with a missing key.
    if (!PaymentSession::IapInfoMap.contains(productId)) {
        co_return Msg::BuyGoods4MorvaneA::Err_Repeated;
    }
    const MorvaneIapInfo order = PaymentSession::IapInfoMap.at(productId);
    Msg::BuyGoods4MorvaneR request;
    request.set_productid(order.ProductId);
    request.set_num(order.Num);
    order.Sign(request);
    const auto answer = co_await DoRequestEasy(request);
    if (answer.rlt() == Msg::BuyGoods4MorvaneA::Success) {
        // The order above is a copy that ends with this call, so the token and the URL parameters
        // are written to the map entry itself, looked up again by product id. After a refusal the
        // entry keeps its old values.
        PaymentSession::IapInfoMap[productId].Token = answer.token();
        PaymentSession::IapInfoMap[productId].Url = answer.urlparams();
    }
    co_return answer.rlt();
}

Task<> MainClient::ReceiveVipAward() {
    PATCH_POINT(MainClient::ReceiveVipAward);
    co_await DoRequestEasy(Msg::ReceiveVipAwardR());
}

Task<> MainClient::GetSubscribeEndTime(bool isBuy) {
    PATCH_POINT(MainClient::GetSubscribeEndTime, isBuy);
    Msg::GetSubscribeEndTimeR request;
    request.set_isbuy(isBuy);
    PaymentSession::PubIapInfo.Sign(request);
    const auto answer = co_await DoRequestEasy(request);
    GameData::SubscribeEndTime = SecondsFromNow(answer.subscribeendtime());
}

Task<> MainClient::GetBattlePassInfo() {
    PATCH_POINT(MainClient::GetBattlePassInfo);
    const auto answer = co_await DoRequestEasy(Msg::GetBattlePassInfoR());
    constexpr size_t Levels = 35;
    GameData::BPEndTime = SecondsFromNow(answer.seasonendtime());
    GameData::BPNextBTime = SecondsFromNow(answer.nextseasonbegintime());
    // BattlePassQuickLvUp later changes this stored record in place; until the first answer
    // arrives it may be empty.
    GameData::BPInfo = Share(answer);
    GameData::BPItemStates = NumbersOrZeros(answer.receiveprogress(), Levels);
}

Task<Msg::ReceiveBattlePassRewardA> MainClient::ReceiveBattlePassReward(int index, bool isVip) {
    PATCH_POINT(MainClient::ReceiveBattlePassReward, index, isVip);
    Msg::ReceiveBattlePassRewardR request;
    request.set_index(index);
    request.set_isvipreward(isVip);
    co_return co_await DoRequestEasy(request);
}

Task<Msg::BattlePassQuickLvUpA::Rlt> MainClient::BattlePassQuickLvUp(int index) {
    PATCH_POINT(MainClient::BattlePassQuickLvUp, index);
    Msg::BattlePassQuickLvUpR request;
    request.set_index(index);
    PaymentSession::PubIapInfo.Sign(request);
    const auto answer = co_await DoRequestEasy(request);
    // Without a stored record there is no score to correct, and the next GetBattlePassInfo brings
    // it. The score is taken whatever the result is, so a refusal also brings the client in line
    // with the server.
    if (GameData::BPInfo) {
        GameData::BPInfo->set_curscore(answer.curscore());
    }
    MergeBalances(answer);
    co_return answer.rlt();
}

Task<bool> MainClient::ReceiveTopUpReward(int index) {
    PATCH_POINT(MainClient::ReceiveTopUpReward, index);
    Msg::ReceiveTopUpRewardR request;
    request.set_index(index);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.success();
}

Task<Msg::ReceiveAdGemA> MainClient::ReceiveAdGem(int index) {
    PATCH_POINT(MainClient::ReceiveAdGem, index);
    Msg::ReceiveAdGemR request;
    request.set_index(index);
    auto answer = co_await DoRequestEasy(request);
    // The remaining count is set from the answer and not counted down here, so repeated calls
    // cannot make it drift.
    Me().adGemRemainingTimes = answer.adgemremainingtimes();
    co_return answer;
}

Task<int> MainClient::ReceiveAdExtraReward(int gold) {
    PATCH_POINT(MainClient::ReceiveAdExtraReward, gold);
    const auto answer = co_await DoRequestEasy(Msg::ReceiveAdExtraRewardR());
    co_return answer.currewardgold();
}
