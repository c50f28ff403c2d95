/*
 * Takes a purchase from the order on the game server to the payment page and its answer, with a
 * new login where one is needed. BuyProductID, BuyGem and BuySubscribe share the coroutine
 * IBuyProductID, which files the order in PaymentSession, waits for the server's reply and opens
 * the page for that kind of goods. IosPayMessage then takes the page's result: tokens and
 * subscriptions are reported there, while a product goes on waiting for its delivery message.
 * These steps share isPaying, the callbacks and the menu's overlay.
 */
#include "ui/economy/IapMediater.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "data/account/PaymentSession.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "net/MainClient.h"
#include "platform/local/MainActivity.h"
#include "platform/plugin/MorvanePlugin.h"

REGISTER(IapMediater);

namespace {

constexpr std::array PayingPlatforms{MorvaneInfo::Messenger, MorvaneInfo::Im, MorvaneInfo::Guest, MorvaneInfo::Apple};

} // namespace

void IapMediater::OnCreate() {
    // Only the first component becomes the instance and joins these events, so one event does not
    // open several payment sessions.
    if (!instance) {
        instance = this;
        GetNode()->KeepAlive();
        PaymentSession::InitializePurchasing.Join(this, [] { InitializePurchasing(); });
        MainActivity::IosPayMessage.Join(this, &IapMediater::IosPayMessage);
    }
    AddListener();
}

std::string IapMediater::GetPriceByID(std::string_view productId) {
    const auto products = CfgMgr::GetTable<Config::iaps_shop>();
    const auto product = std::ranges::find(products->records(), productId, &Config::iaps_shop::Record::product_id);
    // The empty string is also the signal on which IShowIapPrice keeps asking.
    return product != products->records().end() ? product->price_rmb() : "";
}

void IapMediater::OnInitTollan() {
    Log::Info("OnInitTollan");
    const MorvaneInfo login = Account::Current().Info();
    // Other login types return before PubIapInfo is touched, so no payment session is opened for
    // them.
    if (std::ranges::count(PayingPlatforms, login.platform_type) == 0) {
        return;
    }
    // The assignment yields the stored object, so the reference is to PubIapInfo itself and not to
    // the temporary.
    const MorvaneIapInfo& session = PaymentSession::PubIapInfo = MorvaneIapInfo::SessionOf(login);
    const std::string outcome = MainActivity::InitTollan({.OfferId = GameConfig::PayOfferId,
                                                          .OpenId = session.OpenId,
                                                          .OpenKey = session.OpenKey,
                                                          .SessionId = session.SessionId,
                                                          .SessionType = session.SessionType,
                                                          .Pf = session.Pf,
                                                          .PfKey = session.Pfkey,
                                                          .ZoneId = GameData::ZoneId,
                                                          .Environment = GameData::ZoneId == "1" ? 1 : 2});
    Log::Info("OnInitTollan{}", outcome);
}

void IapMediater::BuyProductID(const std::string& productId) {
    isPaying = true;
    // The handlers that report to the buyer have to be in place before the order goes out;
    // otherwise a delivery would be applied in silence and the buyer would go on waiting.
    AwaitDelivery();
    Start(IBuyProductID(productId, Page::Goods, ""));
}

// The strings are taken by value because the coroutine still uses them after the wait, when the
// caller's references may be gone.
Task<> IapMediater::IBuyProductID(std::string productId, Page page, std::string tokenCount) {
    const MorvaneInfo login = Account::Current().Info();
    MorvaneIapInfo order = MorvaneIapInfo::SessionOf(login);
    order.OpenKey = login.open_key;
    order.ProductId = productId;
    order.Num = "1";
    // The order is filed before the request, since the success branch reads its Url from this same
    // entry. A second order for the same product replaces the first.
    PaymentSession::IapInfoMap[productId] = std::move(order);

    switch (co_await MainClient::Ins->BuyGoods4Morvane(productId)) {
    case Msg::BuyGoods4MorvaneA::Success: {
        const std::string& pageParameters = PaymentSession::IapInfoMap.at(productId).Url;
        if (page == Page::Tokens) {
            Log::Info("BuyGem{}", MainActivity::buyGame(tokenCount, false, pageParameters));
        } else if (page == Page::Subscription) {
            Log::Info("BuySubscribe{}", MainActivity::buySubscription(pageParameters));
        } else {
            BuyGoods(pageParameters);
        }
        break;
    }
    // The server refuses the order here, and the player is offered a new login instead of a
    // failure message.
    case Msg::BuyGoods4MorvaneA::Err_Repeated:
        isPaying = false;
        OfferReLogin();
        break;
    default:
        isPaying = false;
        // Both callbacks are dropped, so a later payment cannot report to the buyer of this failed
        // order.
        BuyTokenSuccessCallback = nullptr;
        BuySubscribeSuccessCallback = nullptr;
        ShowTips("[[charge_fail]]");
        ShowLoading(false);
        break;
    }
}

void IapMediater::BuyGoods(const std::string& urlParams) {
    Log::Info("BuyGoods");
    Log::Info("buyGoods{}", MainActivity::buyGoods(urlParams, "1"));
}

void IapMediater::BuyGem(const std::string& productId, const std::string& gemNum) {
    Log::Info("BuyGem");
    // There is no AwaitDelivery here: the tokens' delivery is applied by the silent handler, and
    // the buyer is told by the page's "ok".
    Start(IBuyProductID(productId, Page::Tokens, gemNum));
}

void IapMediater::BuySubscribe(const std::string& productId) {
    // A running subscription places no order: this returns before isPaying is set.
    if (GameData::SubscribeEndTime > DateTime::Now()) {
        Log::Info("BuySubscribe{}", MainActivity::manageSubscription());
        return;
    }
    isPaying = true;
    Start(IBuyProductID(productId, Page::Subscription, ""));
}

void IapMediater::IosPayMessage(const std::string& msg) {
    Log::Info("IosPayMessage:{}", msg);
    // Both callbacks are taken out before the message is looked at. Each can therefore fire only
    // once, a cancelled or failed payment forgets them too, and one that a buyer sets while being
    // called is not wiped.
    const Callback<> onTokens = std::exchange(BuyTokenSuccessCallback, nullptr);
    const Callback<> onSubscription = std::exchange(BuySubscribeSuccessCallback, nullptr);
    if (msg == "ok") {
        // For a product there is nobody to tell yet: its goods come from the game server.
        if (const Callback<>& buyer = onTokens ? onTokens : onSubscription) {
            ShowTips("[[charge_sucess]]");
            buyer();
        }
        // For a product, isPaying and the overlay stay as they are until StopWaiting runs on its
        // delivery.
        return;
    }
    isPaying = false;
    if (msg == "cancel") {
        ShowTips("[[charge_cancel]]");
    } else if (msg == "fail") {
        // While HasShowPrompt is set, "need_login" starts no second login and only lifts the
        // overlay.
        ShowTips("[[charge_fail]]");
    } else if (msg == "need_login" && !HasShowPrompt) {
        CurLoginType = MorvanePlugin::Instance()->LoginType();
        ReLogin();
    }
    ShowLoading(false);
}

void IapMediater::OfferReLogin() {
    HasShowPrompt = true;
    // Remembered so that ReLoginCallBack can put the same type back after the login.
    CurLoginType = MorvanePlugin::Instance()->LoginType();
    Presence::Menu.Confirm.Raise("[[login_out_time]]", {this, &IapMediater::ReLogin});
    ShowLoading(false);
}

void IapMediater::ReLogin() {
    MorvanePlugin& plugin = *MorvanePlugin::Instance();
    const bool usesTavi = plugin.LoginType() == Account::Im;
    const bool usesVexu = plugin.LoginType() == Account::Messenger;
    if ((usesTavi && !plugin.IsTaviInstalled()) || (usesVexu && !plugin.IsVexuInstalled())) {
        ShowTips(usesTavi ? "[[tavi_not_install]]" : "[[vexu_not_install]]");
        ShowLoading(false);
        return;
    }
    ShowLoading(true);
    // Set before LoginIn, so that a result that comes at once already finds its receiver.
    plugin.YiriLoginResult = {this, &IapMediater::ReLoginCallBack};
    if (usesTavi || usesVexu) {
        plugin.LoginIn(usesTavi ? Nerio::ePlatform_Tavi : Nerio::ePlatform_Parlo);
    } else {
        plugin.LoginIn(Nerio::ePlatform_None);
    }
    HasShowPrompt = false;
}

void IapMediater::ReLoginCallBack(int loginRlt, const std::string& errStr) {
    if (loginRlt != Account::NotLoggedIn) {
        // The payment session is opened again from the account's current credentials, as the
        // earlier ones were refused.
        OnInitTollan();
        ShowTips("[[yiri_login_success]]");
    } else if (!errStr.empty()) {
        ShowTips(errStr);
    }
    // The old login type is put back whether the login succeeded or not.
    MorvanePlugin::Instance()->SetLoginType(CurLoginType);
    MorvanePlugin::Instance()->YiriLoginResult = nullptr;
    ShowLoading(false);
}

void IapMediater::ShowLoading(bool isShow) {
    Presence::Menu.ShowLoading.Raise(isShow);
}

void IapMediater::ShowTips(const std::string& tips) {
    Presence::Menu.ShowTips.Raise(tips);
}
