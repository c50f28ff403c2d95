/*
 * Carries one holiday sale from its set-up through its purchase to its removal. Init loads the two
 * table rows, and the derived classes then show a price in money or in a currency. A purchase for
 * money goes through IapMediater and comes back in BuyIapSucceess; one for currency goes through
 * PaidAction and IBuy and comes back in OnBought. Both meet in Deliver, which reveals the chest or
 * closes the dialog, and then in AfterPurchase, which updates the shared
 * GameData::HolidayPromotionList and the carousel. OnFrame takes the sale off the same list once
 * it has ended.
 */
#include "ui/economy/holiday/HolidayOfferUI.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "rules/Chests.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/IapMediater.h"
#include "ui/economy/IapPrice.h"
#include "ui/economy/holiday/HolidayPromotionDialogMgr.h"
#include "ui/economy/holiday/HolidayPromotionPanelUI.h"
#include "ui/economy/shop/ShopSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/OfferClock.h"
#include "ui/widgets/PaidAction.h"

REGISTER(HolidayOfferUI);

namespace {

/// A bought sale without a chest stays this long before it slides away.
constexpr float LeaveAfter = 1;
/// The chest's look in the reveal is its second, whatever the arena.
constexpr int RevealedLookEntry = 1;

// The carousel and the dialog can exist at once, so an offer finds out where it stands by its
// ancestors in the scene, not by which of the two has an instance.
bool IsInCarousel(const Ref<Node>& node) {
    return HolidayPromotionPanelUI::Ins && node->IsWithin(HolidayPromotionPanelUI::Ins->GetNode());
}

bool IsInDialog(const Ref<Node>& node) {
    return HolidayPromotionDialogMgr::Ins && node->IsWithin(HolidayPromotionDialogMgr::Ins->GetNode());
}

} // namespace

void HolidayOfferUI::Init(int id) {
    PromotionId = id;
    Rd = CfgMgr::GetRecordById<Config::onsale>(id);
    ShopRd = Rd ? CfgMgr::GetRecordById<Config::onsale_shop>(Rd->onsale_shop_id()) : nullptr;
    // The money button stays dead until ShowIapPrice has a price to show, so nobody can start a
    // payment before that.
    Btn1->Get<Button>()->SetInteractable(false);
    RemianingTimeIcon->SetActive(EndTime().has_value());
    ShowTimeLeft();
    if (!Rd || !ShopRd) {
        Log::Warning("The holiday sale {} is missing from the tables", id);
        Btn1->SetActive(false);
        Btn2->SetActive(false);
        return;
    }
    Des1->UpdateValue(Rd->title_key());
}

std::optional<DateTime> HolidayOfferUI::EndTime() const {
    return OfferEnd(GameData::HolidayPromotionRefreshTimes, PromotionId);
}

void HolidayOfferUI::ShowTimeLeft() {
    ShowOfferTimeLeft(*RemainigTimeText, EndTime());
}

// The mediator handles payments for other goods too, so a running payment counts here only while
// the current holiday id is this offer's.
bool HolidayOfferUI::IsPaying() const {
    const Ref<IapMediater> mediator = IapMediater::Instance();
    return mediator && mediator->IsPaying() && GameData::CurHolidayPromotionId == PromotionId;
}

void HolidayOfferUI::OnFrame() {
    ShowTimeLeft();
    // A purchase under way, in either kind of payment, is passed along with the end time, unlike
    // in IsBuyable, which asks about the end alone.
    if (!HasOfferEnded(EndTime(), isBuying || IsPaying())) {
        return;
    }
    GameData::HolidayPromotionList.erase(PromotionId);
    if (IsInCarousel(GetNode())) {
        HolidayPromotionPanelUI::Ins->DestoryItem(GetNode());
    } else if (IsInDialog(GetNode())) {
        // Close does nothing while the dialog is animating; the call comes again in the next frame
        // for as long as the sale counts as ended.
        HolidayPromotionDialogMgr::Ins->Close(false);
    }
}

bool HolidayOfferUI::IsBuyable() const {
    // The carousel's animation blocks an offer in the dialog as well, since only the panel's
    // existence is asked here.
    const bool isAnimating = HolidayPromotionPanelUI::Ins && HolidayPromotionPanelUI::Ins->IsAnimationing();
    return Rd && ShopRd && GameData::HolidayPromotionList.contains(PromotionId) && !HasOfferEnded(EndTime(), false) &&
           !isAnimating && !isBuying && !IsPaying();
}

void HolidayOfferUI::StartBuying() {
    Audio::Play(SoundMgr::ButtonOn);
    if (HolidayPromotionPanelUI::Ins) {
        HolidayPromotionPanelUI::Ins->StopAutoAnim();
    }
}

void HolidayOfferUI::ShowIapPrice() {
    const auto product = CfgMgr::GetRecordById<Config::iaps_shop>(Rd->iap_shop_id());
    ProductId = product ? product->product_id() : "";
    Btn1->SetActive(true);
    Btn2->SetActive(false);
    // The callback that enables the button is bound to this component, and it is the one place
    // that undoes the disabling in Init.
    Start(IShowIapPrice(Cost, ProductId, {this, [this] { Btn1->Get<Button>()->SetInteractable(true); }}));
}

void HolidayOfferUI::ShowCurrencyPrice(int amount, const Shared<Sprite>& icon) {
    Btn1->SetActive(false);
    Btn2->SetActive(true);
    Cost2->SetText(std::to_string(amount));
    if (icon) {
        Cost2Icon->SetSprite(icon);
    }
}

void HolidayOfferUI::BuyIap() {
    if (!IsBuyable()) {
        return;
    }
    if (RefusesWithoutBilling()) {
        return;
    }
    StartBuying();
    CardResourceMgr::Ins->ClearCards();
    MenuMgr::Ins->ShowLoading(true);
    IapMediater::Instance()->BuySuccessCallback2 = {this, &HolidayOfferUI::BuyIapSucceess};
    // Both the callback and the id are set before the payment starts: IsPaying compares this id,
    // and the success must find its receiver in place.
    GameData::CurHolidayPromotionId = PromotionId;
    IapMediater::Instance()->BuyProductID(ProductId);
}

void HolidayOfferUI::BuyIapSucceess(Shared<Msg::HolidayPromotion> newPromotion) {
    Btn1->Get<Button>()->SetInteractable(false);
    Start(ICheckShowBox(std::move(newPromotion)));
}

Task<> HolidayOfferUI::ICheckShowBox(Shared<Msg::HolidayPromotion> newPromotion) {
    Deliver(newPromotion);
    co_return;
}

void HolidayOfferUI::BuyFor(Currency currency, int amount) {
    // PaidAction drives the order: it takes the cost, sends through IBuy and calls OnBought on
    // success. OnBought gets no argument, which is why IBuy leaves the server's reply in `answer`.
    Paid->Run({.Cost = {currency, amount},
               .Send = [this] { return IBuy(); },
               .OnSuccess = {this, &HolidayOfferUI::OnBought},
               .ShowsRefusal = false});
}

Task<PaidOutcome> HolidayOfferUI::IBuy() {
    // Set across the wait for the server, so IsBuyable turns down a second press until the reply
    // is in.
    isBuying = true;
    CardResourceMgr::Ins->ClearCards();
    answer = co_await MainClient::Ins->BuyHolidayPrmotion(PromotionId, IsChest());
    isBuying = false;
    co_return PaidOutcome::Of(answer.rlt(), Msg::BuyHolidayPromotionA::Success);
}

void HolidayOfferUI::OnBought() {
    // The reply may name no following sale; null then tells AfterPurchase that there is nothing to
    // put in this one's place.
    Deliver(answer.has_newpromoion() ? MakeShared<Msg::HolidayPromotion>(answer.newpromoion()) : nullptr);
}

int HolidayOfferUI::RevealedKind() const {
    const auto chest = ShopRd ? CfgMgr::GetRecordById<Config::chest>(ShopRd->chest_id()) : nullptr;
    return CardResourceMgr::KindOf(chest ? chest->type() : 1);
}

int HolidayOfferUI::RevealedLook() const {
    const auto chest = ShopRd ? CfgMgr::GetRecordById<Config::chest>(ShopRd->chest_id()) : nullptr;
    // Looks start at 1, so an entry of 0 is raised to 1, and a sale without a chest row gets 1 as
    // well.
    return chest ? std::max(Rules::AtArena(chest->quality(), RevealedLookEntry), 1) : 1;
}

void HolidayOfferUI::Deliver(const Shared<Msg::HolidayPromotion>& newPromotion) {
    if (IsChest()) {
        GameData::OpenBoxType = GameData::TOpenBoxType_Shop;
        // The menu shows the cards, since the dialog goes at once and the carousel takes this offer away.
        MenuMgr::Ins->Start(MenuMgr::Ins->IRevealChest(RevealedKind(), RevealedLook()));
        if (HolidayPromotionDialogMgr::Ins) {
            HolidayPromotionDialogMgr::Ins->GetNode()->Destroy();
        }
    } else if (HolidayPromotionDialogMgr::Ins) {
        HolidayPromotionDialogMgr::Ins->Close(false);
    }
    AfterPurchase(newPromotion);
}

void HolidayOfferUI::RefreshTopBar() {
    MenuMgr::Ins->SetGem(GameData::MyPlayerInfo->gem, true);
    MenuMgr::Ins->SetGold(GameData::MyPlayerInfo->gold, true);
}

void HolidayOfferUI::AfterPurchase(const Shared<Msg::HolidayPromotion>& newPromotion) {
    RefreshTopBar();
    if (ShopSceneMgr::Ins) {
        ShopSceneMgr::Ins->RefreshParts();
    }
    // The bought sale goes before the new one comes in: were both under the same id, the reverse
    // order would erase the new one.
    GameData::HolidayPromotionList.erase(PromotionId);
    if (newPromotion) {
        GameData::HolidayPromotionList[newPromotion->id()] = newPromotion;
    }
    if (IsInCarousel(GetNode())) {
        if (newPromotion) {
            // The following sale must be in the carousel before it steps on, so that it can be the
            // next one shown.
            HolidayPromotionPanelUI::Ins->RefreshItem(*newPromotion);
        }
        if (IsChest()) {
            HolidayPromotionPanelUI::Ins->ToNextForce();
        } else {
            Start(IWait());
        }
    } else if (ShopSceneMgr::Ins && !GameData::HolidayPromotionList.empty()) {
        // Bought from the dialog over the open shop, whose carousel still shows it.
        ShopSceneMgr::Ins->Refresh();
    }
    // The list is empty only when no sale followed and no other was left, for example after buying
    // the single sale on it; the shop then goes to its parts.
    if (GameData::HolidayPromotionList.empty() && ShopSceneMgr::Ins) {
        ShopSceneMgr::Ins->SetIndex(ShopSceneMgr::Parts);
    }
}

Task<> HolidayOfferUI::IWait() {
    // The flag is raised for the length of the pause and lowered after the step.
    HolidayPromotionPanelUI::Ins->IsNeedClean = true;
    co_await Seconds(LeaveAfter);
    // The shop may have been closed during the pause, so the panel is looked up again and not kept
    // from before it.
    if (HolidayPromotionPanelUI::Ins) {
        HolidayPromotionPanelUI::Ins->ToNext(true, true);
        HolidayPromotionPanelUI::Ins->IsNeedClean = false;
    }
}
