/*
 * Offers the subscription in a dialog and redraws its price label whenever the menu reports a
 * change. Opening looks up the product row once and fills the texts; Check then picks the label
 * from that row and the state of the subscription. A purchase goes out through IapMediater, whose
 * success callback starts IRefresh to fetch the new end time.
 */
#include "ui/economy/purchases/SubscribeDialogMgr.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "net/MainClient.h"
#include "platform/plugin/MorvanePlugin.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/IapMediater.h"
#include "ui/economy/IapPrice.h"
#include "ui/economy/purchases/SubscriptionProduct.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(SubscribeDialogMgr);

void SubscribeDialogMgr::OnCreate() {
    Ins = this;
    Init();
    MenuMgr::Ins->SubscribeChanged.Join(&subscriptions, [this] { Check(); });
}

void SubscribeDialogMgr::OnDestroy() {
    Ins = nullptr;
}

void SubscribeDialogMgr::Init() {
    Rd = Subscription::Product();
    Des->UpdateValue("[[subscribe_des]]");
    Content->UpdateValue("[[subscribe_content]]");
    Check();
}

void SubscribeDialogMgr::Check() {
    if (Rd) {
        // A running subscription shows the manage label in place of the price.
        Cost->UpdateValue(Subscription::IsRunning() ? "[[crew_manage]]" : Rd->price_rmb());
    }
}

void SubscribeDialogMgr::Buy() {
    if (RefusesWithoutBilling()) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    if (!Rd) {
        return;
    }
    IapMediater& mediator = *IapMediater::Instance();
    // While one runs, the same store call goes out without a loading screen and without setting
    // the success callback.
    if (!Subscription::IsRunning()) {
        MenuMgr::Ins->ShowLoading(true);
        mediator.BuySubscribeSuccessCallback = {this, &SubscribeDialogMgr::BuySubscribeSucceess};
    }
    mediator.BuySubscribe(Rd->ios_product_id());
}

void SubscribeDialogMgr::BuySubscribeSucceess() {
    Start(IRefresh());
}

Task<> SubscribeDialogMgr::IRefresh() {
    const LoadingGuard loading;
    // The end time is awaited first, so the menu's check starts only after the server has
    // answered.
    co_await MainClient::Ins->GetSubscribeEndTime(true);
    MenuMgr::Ins->StartCheckSubscribe();
    // Ends the loading screen that Buy turned on before the purchase.
    MenuMgr::Ins->ShowLoading(false);
}

void SubscribeDialogMgr::Btn1Onclick() {
    MorvanePlugin::Instance()->OpenUrl(GameConfig::YiriContractURlEn);
}

void SubscribeDialogMgr::Btn2Onclick() {
    MorvanePlugin::Instance()->OpenUrl(GameConfig::YiriPrivacytURlEn);
}

void SubscribeDialogMgr::Close() {
    MenuMgr::Ins->AdvanceChainFrom(TPopWindowsType::PromotionDialog);
    CloseAnim(SoundMgr::ButtonOff);
}
