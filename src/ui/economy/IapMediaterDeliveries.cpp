/*
 * Applies what the server delivers to the player's data and ends the purchase that waited for it.
 * Each delivery type has one handler at a time: a silent one that only applies, or, between
 * AwaitDelivery and StopWaiting, a member function that also reports to the buyer. Both kinds go
 * through the Apply overloads. The member functions then finish in EndPurchase or, for holiday
 * promotions, directly in StopWaiting, which puts the silent handlers back.
 */
#include "ui/economy/IapMediater.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Rewards.h"
#include "net/MainClient.h"
#include "net/requests/BalanceTable.h"

namespace {

// Each Apply gives whether the server has delivered. If it has not, nothing changes.

bool Apply(const Msg::BoughtGoodsA& delivery) {
    if (delivery.rlt() != Msg::BoughtGoodsA::Ok) {
        return false;
    }
    MergeBalances(delivery);
    return true;
}

// This message is not checked for a result code, so its arrival alone counts as delivered.
bool Apply(const Msg::BuyBattlePassVipA& delivery) {
    // Before the pass has been fetched there is nothing to bring up to date.
    if (GameData::BPInfo) {
        GameData::BPInfo->set_curscore(delivery.curscore());
        GameData::BPInfo->set_seasonunlockindex(delivery.seasonunlockindex());
        GameData::BPInfo->set_vipstate(delivery.vipstate());
    }
    return true;
}

/// Promotions and packages: parts, and the new balances.
template <class Delivery>
bool Apply(const Delivery& delivery, bool withCards = false) {
    // The two plain overloads above are preferred for their own types, so this template serves the
    // promotions and packages.
    if (delivery.rlt() != Delivery::Success) {
        return false;
    }
    if (!withCards) {
        Rewards::AddPices(delivery.pices());
    } else if constexpr (requires { delivery.chestgold(); }) {
        Rewards::AddPicesWithCards(delivery.pices(), delivery.chestgold());
    }
    MergeBalances(delivery);
    return true;
}

// The fold registers one handler per listed type. Inside the generic lambda, overload resolution
// picks the Apply that fits the message.
template <class... Deliveries>
void ApplySilently(const Owner& owner) {
    // One that overtakes the player's record at a login is in that record already.
    const auto apply = [](const auto& delivery) { return GameData::MyPlayerInfo && Apply(delivery); };
    (MainClient::Ins->OpFuncs.Set<Deliveries>(owner, apply), ...);
}

} // namespace

void IapMediater::AddListener() {
    // This list has to name the same types as AwaitDelivery. A type missing here would keep its
    // reporting handler after the purchase has ended.
    ApplySilently<Msg::BoughtGoodsA, Msg::BuyIapPromotionA, Msg::BuyIapHolidayPromotionA, Msg::BuyIOSExclusivePackageA,
                  Msg::BuyAndroidExclusivePackageA, Msg::BuyBattlePassVipA>(this);
}

void IapMediater::AwaitDelivery() {
    MessageHandlers& handlers = MainClient::Ins->OpFuncs;
    handlers.Set(this, &IapMediater::OnBuyGem);
    handlers.Set(this, &IapMediater::OnBuyIapPromotion);
    handlers.Set(this, &IapMediater::OnBuyIapHolidayPromotion);
    handlers.Set(this, &IapMediater::OnBuyIOSExclusivePackage);
    handlers.Set(this, &IapMediater::OnBuyAndroidExclusivePackage);
    handlers.Set(this, &IapMediater::OnBuyBattlePassVip);
}

void IapMediater::OnBuyGem(const Msg::BoughtGoodsA& delivery) {
    EndPurchase(Apply(delivery));
}

void IapMediater::OnBuyIapPromotion(const Msg::BuyIapPromotionA& delivery) {
    const bool isVipCard = GameData::CurIapPromotionIndex == GameData::VipPromotionIndex;
    const auto promotion = GameData::ShopPromotionList.ValueOr(GameData::CurIapPromotionIndex);
    const bool isDelivered = Apply(delivery, isVipCard || (promotion && promotion->promotiontype() == Msg::PT_Iap));
    if (isDelivered && isVipCard) {
        // The server sends the seconds that remain, not a date, so the end is counted from the
        // local clock: 86400 gives this time tomorrow.
        GameData::VipEndTime = DateTime::Now() + Duration::FromSeconds(delivery.vipremainingtime());
    }
    EndPurchase(isDelivered,
                delivery.has_newpromoion() ? MakeShared<Msg::ShopPromotion>(delivery.newpromoion()) : nullptr);
}

void IapMediater::OnBuyIapHolidayPromotion(const Msg::BuyIapHolidayPromotionA& delivery) {
    // The sale is looked up, and the buyer called, while CurHolidayPromotionId still names the
    // purchase; it is reset to -1 only afterwards, also on failure.
    const auto sale = CfgMgr::GetRecordById<Config::onsale>(GameData::CurHolidayPromotionId);
    const bool isDelivered = Apply(delivery, sale && sale->is_chest() == 1);
    if (isDelivered) {
        // This callback takes a HolidayPromotion, which EndPurchase cannot pass on, so it is fired
        // here.
        std::exchange(BuySuccessCallback2, nullptr)(
            delivery.has_newpromoion() ? MakeShared<Msg::HolidayPromotion>(delivery.newpromoion()) : nullptr);
    }
    GameData::CurHolidayPromotionId = -1;
    StopWaiting(isDelivered);
}

void IapMediater::OnBuyIOSExclusivePackage(const Msg::BuyIOSExclusivePackageA& delivery) {
    EndPurchase(Apply(delivery));
}

void IapMediater::OnBuyAndroidExclusivePackage(const Msg::BuyAndroidExclusivePackageA& delivery) {
    EndPurchase(Apply(delivery));
}

void IapMediater::OnBuyBattlePassVip(const Msg::BuyBattlePassVipA& delivery) {
    EndPurchase(Apply(delivery));
}

void IapMediater::EndPurchase(bool isDelivered, Shared<Msg::ShopPromotion> promotion) {
    if (isDelivered) {
        // Emptied before it is called, so a second delivery cannot fire it again.
        std::exchange(BuySuccessCallback, nullptr)(std::move(promotion));
    }
    StopWaiting(isDelivered);
}

void IapMediater::StopWaiting(bool isDelivered) {
    isPaying = false;
    if (!isDelivered) {
        ShowTips("[[charge_fail]]");
    }
    ShowLoading(false);
    // From here on a late delivery is still applied, but shows no message and ends no purchase.
    AddListener();
}
