/*
 * Sells the two pass VIP offers: OnCreate fills in prices and product ids from the shop config, a
 * tap leads through a prompt where one is needed to Buy, and the store's success callback
 * refreshes the screens that depend on the VIP before closing the dialog. Meanwhile OnFrame
 * watches for the end of the sales.
 */
#include "ui/economy/pass/BattlePassVipMgr.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "rules/PassLevels.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/IapMediater.h"
#include "ui/economy/chests/OpenBoxDialogMgr.h"
#include "ui/economy/pass/BattlePassSceneMgr.h"
#include "ui/economy/purchases/MainAdDialogMgr.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(BattlePassVipMgr);

void BattlePassVipMgr::OnCreate() {
    Vip2Tips->UpdateParams({std::to_string(CfgMgr::Settings<Config::battle_pass_config>()->vip_quick_open_num())});
    ShowActive(GameData::BpActiveEndTime > DateTime::Now());
    const auto offer1 = CfgMgr::GetRecordById<Config::iaps_shop>(PassLevels::PlainVipOffer);
    const auto offer2 = CfgMgr::GetRecordById<Config::iaps_shop>(PassLevels::LargerVipOffer);
    if (offer1) {
        Cost1->SetText(offer1->price_rmb());
        ProductId1 = offer1->product_id();
    }
    if (offer2) {
        Cost2->SetText(offer2->price_rmb());
        ProductId2 = offer2->product_id();
    }
}

void BattlePassVipMgr::ShowActive(bool isShown) {
    for (const Ref<Node>& node : ActiveObj) {
        node->SetActive(isShown);
    }
}

void BattlePassVipMgr::OnFrame() {
    BaseDialog::OnFrame();
    // The nodes are switched together, so the first one speaks for them all, and once hidden they
    // are not hidden again each frame.
    if (!ActiveObj.empty() && ActiveObj.front()->Active() && GameData::BpActiveEndTime <= DateTime::Now()) {
        ShowActive(false);
    }
}

void BattlePassVipMgr::Btn1Onclick() {
    Audio::Play(SoundMgr::ButtonOn);
    const auto prompt = MenuMgr::Ins->ShowPromptDialog("[[buy_bp_vip1_tips]]", 2);
    prompt->SetBtn1ClickedEvent({this, &BattlePassVipMgr::ConfirmBuy1});
}

void BattlePassVipMgr::ConfirmBuy1() {
    Audio::Play(SoundMgr::ButtonOn);
    Buy(ProductId1);
}

// Unlike the first offer, this one goes straight to the store unless the open pass screen reports
// that the score is too far along. Without that screen there is nothing to ask, and the purchase
// starts at once.
void BattlePassVipMgr::Btn2Onclick() {
    Audio::Play(SoundMgr::ButtonOn);
    const Ref<BattlePassSceneMgr> panel = BattlePassSceneMgr::Ins;
    if (!panel || panel->EnoughDays) {
        Buy(ProductId2);
        return;
    }
    // The score has already passed the levels that this offer would open.
    const auto prompt = MenuMgr::Ins->ShowPromptDialog("[[bp_buy_vip2_tips]]", 2);
    prompt->SetBtn1ClickedEvent({this, &BattlePassVipMgr::ConfirmBuy});
}

void BattlePassVipMgr::ConfirmBuy() {
    Audio::Play(SoundMgr::ButtonOn);
    Buy(ProductId2);
}

void BattlePassVipMgr::Buy(const std::string& productId) {
    MenuMgr::Ins->ShowLoading(true);
    IapMediater& mediator = *IapMediater::Instance();
    // Set before the purchase starts, so that the answer finds its handler.
    mediator.BuySuccessCallback = {this, &BattlePassVipMgr::BuyIapSucceess};
    mediator.BuyProductID(productId);
}

void BattlePassVipMgr::BuyIapSucceess(Shared<Msg::ShopPromotion> /*promotion*/) {
    // The dialog can also be opened from the sales pop-up, without the pass screen, so each screen
    // is refreshed only if it exists.
    if (const Ref<BattlePassSceneMgr> panel = BattlePassSceneMgr::Ins) {
        panel->Init();
        panel->RefreshList();
    }
    // The chest dialog's line-up and the advert ladder both hang on the pass VIP.
    if (const Ref<OpenBoxDialogMgr> chest = OpenBoxDialogMgr::Ins) {
        chest->CheckLineUpState();
    }
    if (const Ref<MainAdDialogMgr> adverts = MainAdDialogMgr::Ins) {
        adverts->CheckVip();
    }
    CloseAnim("");
}
