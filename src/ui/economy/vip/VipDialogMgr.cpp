/*
 * Shows the monthly card in one of three views, chosen by the value given to `Init`: the offer,
 * the claim of the days' gems and gold, or the mark of a running card. The offer keeps its button
 * off until a price is shown, leaves the purchase to `MonthlyCard` and destroys the dialog on
 * delivery. The claim asks the server for the award, starts the gem and gold animations and then
 * closes. `OnDestroy` reads `view` and `NeedCheck` to decide how the menu's chain of pop-ups goes
 * on, so both have to be settled before the dialog goes.
 */
#include "ui/economy/vip/VipDialogMgr.h"

#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/economy/IapMediater.h"
#include "ui/economy/promotions/PromotionBoxDialog.h"
#include "ui/economy/vip/MonthlyCard.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(VipDialogMgr);

namespace {

constexpr float PriceRetrySeconds = 2;
constexpr float ClaimSeconds = 2;

} // namespace

int VipDialogMgr::ShopView() {
    return MonthlyCard::IsActive() ? BoughtView : BuyView;
}

void VipDialogMgr::OnCreate() {
    MenuMgr::Ins->PCam->GetNode()->SetActive(true);
}

void VipDialogMgr::Init(int type) {
    view = type;
    Rd = MonthlyCard::Terms();
    if (Rd) {
        DiamondNum->SetText(std::to_string(Rd->daily_gem()));
        GoldNum->SetText(std::to_string(Rd->daily_gold()));
        DiamondNum2->SetText(std::to_string(Rd->daily_gem() * MonthlyCard::ShownDays));
        // Widened before the product, since a month of gold can pass the range of an int:
        // 100,000,000 a day gives 3,000,000,000.
        GoldNum2->SetText(std::to_string(static_cast<int64_t>(Rd->daily_gold()) * MonthlyCard::ShownDays));
    }
    MonthlyCard::ShowChest(*BoxIcon, *Light, BoxSprs);
    BuyPanel->SetActive(type == BuyView);
    ReceiveBtn->SetActive(type == ClaimView);
    HasBuyIcon->SetActive(type != BuyView && type != ClaimView);
    if (type == ClaimView) {
        MenuMgr::Ins->SetNeedShowVip(false);
        // The claim view has no close button; it ends through `IWait`, once the award has been
        // asked for.
        CloseBtn->SetActive(false);
        CanClose = false;
    } else if (type == BuyView) {
        ProductId = MonthlyCard::ProductId();
        CostValue->SetText(IapMediater::GetPriceByID(ProductId));
        // With no price yet, `ICheck` asks again every two seconds, while `CheckBtn` below keeps
        // the button off.
        if (CostValue->GetText().empty()) {
            Start(ICheck());
        }
        CheckBtn();
    }
}

Task<> VipDialogMgr::ICheck() {
    while (CostValue->GetText().empty()) {
        co_await Seconds(PriceRetrySeconds);
        CostValue->SetText(IapMediater::GetPriceByID(ProductId));
    }
    CheckBtn();
}

void VipDialogMgr::CheckBtn() {
    Btn->Get<Button>()->SetInteractable(!CostValue->GetText().empty());
}

void VipDialogMgr::Buy() {
    MonthlyCard::Buy({this, &VipDialogMgr::BuyIapSucceess});
}

void VipDialogMgr::BuyIapSucceess(Shared<Msg::ShopPromotion>) {
    // Has to come before `Destroy`: `OnDestroy` would otherwise move the pop-ups on ahead of the
    // gift's claim.
    NeedCheck = false;
    MonthlyCard::RevealGift();
    CheckBtn();
    GetNode()->Destroy();
}

void VipDialogMgr::BtnOnclick() {
    // `IWait` sets `Wait` and nothing clears it, so one dialog sends one claim however often the
    // button is tapped.
    if (Animationing || Wait) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    Start(IWait());
}

Task<> VipDialogMgr::IWait() {
    Wait = true;
    {
        // The inner scope drops the guard as soon as the answer is in, before the animations
        // start.
        const LoadingGuard loading;
        co_await MainClient::Ins->ReceiveVipAward();
    }
    // The days are in the balances already: the bar counts up to them.
    MenuMgr::Ins->AnimationGetDiamond(DiamondIcon, 0, false);
    MenuMgr::Ins->AnimationGetGold(GoldIcon, false);
    co_await Seconds(ClaimSeconds);
    CloseAnim("");
}

void VipDialogMgr::ShowBoxDialog() {
    Audio::Play(SoundMgr::ButtonOn);
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("PromotionBoxPanel")) {
        dialog->Get<PromotionBoxDialog>()->VipInit(BoxIcon->GetSprite(), Light->GetColor());
    }
}

void VipDialogMgr::Close() {
    MenuMgr::Ins->AdvanceChainFrom(TPopWindowsType::PromotionDialog);
    CloseAnim(SoundMgr::ButtonOff);
}

void VipDialogMgr::OnDestroy() {
    if (!MenuMgr::Ins) {
        return;
    }
    MenuMgr& menu = *MenuMgr::Ins;
    menu.PCam->GetNode()->SetActive(false);
    if (view == BuyView && NeedCheck) {
        menu.AdvanceChainFrom(TPopWindowsType::PromotionDialog);
    } else if (view == ClaimView) {
        GameData::MyPlayerInfo->vipRewardNum = 0;
        // The claim may have been opened at either of these steps; at any other point the chain is
        // left alone.
        if (menu.IsChainAt(TPopWindowsType::VipReward) || menu.IsChainAt(TPopWindowsType::PromotionDialog)) {
            menu.AdvanceChain();
        }
        if (MainSceneMgr::Ins && MainSceneMgr::Ins->GetNode()->ActiveInScene()) {
            MainSceneMgr::Ins->CheckCanLvUp();
            MainSceneMgr::Ins->CheckGuide2();
            MainSceneMgr::Ins->RefreshPromotion();
        }
    }
}
