#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

/// The one owner of real-money purchases: it orders on the game server, opens the payment page, and applies the goods
/// that the server delivers before it tells the buyer. The credentials are in `PaymentSession`.
///
/// A buyer shows the menu's loading overlay and sets his callback first. A callback is cleared once it has fired.
class IapMediater : public Component {
public:
    static Ref<IapMediater> Instance() { return instance; }

    /// Empty for a product that the tables lack.
    static std::string GetPriceByID(std::string_view productId);

    /// Opens the payment session of whoever is logged in on the platform.
    static void InitializePurchasing() { OnInitTollan(); }

    /// Ends in `BuySuccessCallback`, or for a holiday promotion in `BuySuccessCallback2`. The overlay then lifts.
    void BuyProductID(const std::string& productId);

    /// A pack of tokens. Ends in `BuyTokenSuccessCallback`, which has to lift the overlay.
    void BuyGem(const std::string& productId, const std::string& gemNum);

    /// Orders the subscription and opens its payment page; ends in `BuySubscribeSuccessCallback`, which has to lift
    /// the overlay. While one runs, opens the page that manages it instead.
    void BuySubscribe(const std::string& productId);

    /// The payment page's last word: "ok", "cancel", "fail" or "need_login".
    void IosPayMessage(const std::string& msg);

    /// From an order until its goods have come, or it has failed or been cancelled.
    bool IsPaying() const { return isPaying; }

    Callback<> BuyTokenSuccessCallback;
    Callback<> BuySubscribeSuccessCallback;
    /// With the promotion's new state, or null if something else was bought.
    Callback<Shared<Msg::ShopPromotion>> BuySuccessCallback;
    Callback<Shared<Msg::HolidayPromotion>> BuySuccessCallback2;

private:
    REFLECT(IapMediater, Component, Actions(IosPayMessage));

    void OnCreate() override;

    static void OnInitTollan();
    /// What the payment page sells.
    enum class Page { Goods, Tokens, Subscription };

    /// A pack of tokens names their count; other goods name none.
    Task<> IBuyProductID(std::string productId, Page page, std::string tokenCount);
    static void BuyGoods(const std::string& urlParams);

    void OfferReLogin();
    void ReLogin();
    void ReLoginCallBack(int loginRlt, const std::string& errStr);

    // Deliveries (IapMediaterDeliveries.cpp)

    /// Has them applied in silence, as while no purchase is pending.
    void AddListener();
    void AwaitDelivery();
    void OnBuyGem(const Msg::BoughtGoodsA& delivery);
    void OnBuyIapPromotion(const Msg::BuyIapPromotionA& delivery);
    void OnBuyIapHolidayPromotion(const Msg::BuyIapHolidayPromotionA& delivery);
    void OnBuyIOSExclusivePackage(const Msg::BuyIOSExclusivePackageA& delivery);
    void OnBuyAndroidExclusivePackage(const Msg::BuyAndroidExclusivePackageA& delivery);
    void OnBuyBattlePassVip(const Msg::BuyBattlePassVipA& delivery);
    void EndPurchase(bool isDelivered, Shared<Msg::ShopPromotion> promotion = nullptr);
    void StopWaiting(bool isDelivered);

    // These two do nothing outside the menu.
    static void ShowLoading(bool isShow);
    static void ShowTips(const std::string& tips);

    static inline Ref<IapMediater> instance;

    bool isPaying = false;
    /// The platform's login type from before a new login, which must not change it.
    int CurLoginType = 0;
    /// The player has been asked to log in again, and has not done so yet.
    bool HasShowPrompt = false;
};
