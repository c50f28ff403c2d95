/*
 * Keeps one promotion offer in step with the shared promotion list, by the index given to `Init`.
 * Each frame it redraws the countdown and, once the time is up, drops the offer from the list and
 * from whichever view holds it. Subclasses ask `MayBuy` before a purchase and call one of the
 * after-purchase methods when it succeeds. Those swap the bought promotion for its successor in
 * the list first, and then in the carousel.
 */
#include "ui/economy/promotions/PromotionOfferUI.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/economy/IapMediater.h"
#include "ui/economy/promotions/PromotionDialogMgr.h"
#include "ui/economy/promotions/PromotionPanelUI.h"
#include "ui/economy/shop/ShopSceneMgr.h"
#include "ui/widgets/OfferClock.h"

REGISTER(PromotionOfferUI);

void PromotionOfferUI::Init(int promotionIndex) {
    index = promotionIndex;
    // An offer without an end time shows no clock. `EndTime` looks up `index`, which is why that
    // is set first.
    RemianingTimeIcon->SetActive(EndTime().has_value());
    ShowTimeLeft();
}

Shared<Msg::ShopPromotion> PromotionOfferUI::Promotion() const {
    return GameData::ShopPromotionList.ValueOr(index);
}

int PromotionOfferUI::TokenPriceOf(int promotionId) {
    for (const auto& price : CfgMgr::GetTable<Config::token_promotion>()->records()) {
        if (price.promotion_id() == promotionId) {
            return price.token();
        }
    }
    return 0;
}

// `MT_Err` stands where a purchase of a single module passes that module. `isBuying` is up only
// while the answer is awaited.
Task<PaidOutcome> PromotionOfferUI::IBuyWhole(Msg::BuyPromotionA& bought) {
    isBuying = true;
    bought = co_await MainClient::Ins->BuyPrmotion(index, Msg::MT_Err);
    isBuying = false;
    co_return PaidOutcome::Of(bought.rlt(), Msg::BuyPromotionA::Success);
}

std::optional<DateTime> PromotionOfferUI::EndTime() const {
    return OfferEnd(GameData::ShopPromotionRefreshTimes, index);
}

void PromotionOfferUI::ShowTimeLeft() {
    ShowOfferTimeLeft(*RemainigTimeText, EndTime());
}

void PromotionOfferUI::OnFrame() {
    ShowTimeLeft();
    if (!HasOfferEnded(EndTime(), isBuying || IsPaying())) {
        return;
    }
    GameData::ShopPromotionList.erase(index);
    // The popup is tested by ancestry, since it may be open while this offer belongs to the
    // carousel behind it.
    if (PromotionDialogMgr::Ins && GetNode()->IsWithin(PromotionDialogMgr::Ins->GetNode())) {
        PromotionDialogMgr::Ins->CloseAnim("");
    } else if (PromotionPanelUI::Ins) {
        PromotionPanelUI::Ins->DestoryItem(GetNode());
    } else if (ShopSceneMgr::Ins) {
        ShopSceneMgr::Ins->SetIndex(ShopSceneMgr::Parts);
    }
}

bool PromotionOfferUI::IsBuyable() const {
    const bool isAnimating = PromotionPanelUI::Ins && PromotionPanelUI::Ins->IsAnimationing();
    return Promotion() && !HasOfferEnded(EndTime(), false) && !isAnimating && !isBuying && !IsPaying();
}

bool PromotionOfferUI::IsPaying() const {
    const Ref<IapMediater> mediator = IapMediater::Instance();
    // The mediator is shared by all offers, so the index tells whose payment it is.
    return mediator && mediator->IsPaying() && GameData::CurIapPromotionIndex == index;
}

bool PromotionOfferUI::MayBuy() const {
    if (!IsBuyable()) {
        return false;
    }
    Audio::Play(SoundMgr::ButtonOn);
    if (PromotionPanelUI::Ins) {
        PromotionPanelUI::Ins->StopAutoAnim();
    }
    return true;
}

void PromotionOfferUI::AfterPurchase(const Msg::BuyPromotionA& answer, float slideAfterSeconds) {
    AfterPaidPurchase(answer.has_newpromoion() ? MakeShared<Msg::ShopPromotion>(answer.newpromoion()) : nullptr,
                      slideAfterSeconds);
}

void PromotionOfferUI::AfterPaidPurchase(const Shared<Msg::ShopPromotion>& next, float slideAfterSeconds) {
    if (ShopSceneMgr::Ins) {
        ShopSceneMgr::Ins->RefreshParts();
    }
    // A negative pause destroys the popup at once; zero or more closes it with its animation.
    if (PromotionDialogMgr::Ins && slideAfterSeconds < 0) {
        PromotionDialogMgr::Ins->GetNode()->Destroy();
    } else if (PromotionDialogMgr::Ins) {
        PromotionDialogMgr::Ins->CloseAnim("");
    }
    // The old entry goes before the new one comes, so a successor with the same index survives.
    GameData::ShopPromotionList.erase(index);
    if (next) {
        GameData::ShopPromotionList[next->index()] = next;
    }
    if (PromotionPanelUI::Ins) {
        if (next) {
            // The successor joins the carousel before it steps on, so that it is there to be
            // shown.
            PromotionPanelUI::Ins->RefreshItem(*next);
        }
        if (slideAfterSeconds < 0) {
            PromotionPanelUI::Ins->ToNextForce();
        } else {
            PromotionPanelUI::Ins->Start(IWait(GetNode(), slideAfterSeconds));
        }
    }
    if (GameData::ShopPromotionList.empty() && ShopSceneMgr::Ins) {
        ShopSceneMgr::Ins->SetIndex(ShopSceneMgr::Parts);
    }
}

Task<> PromotionOfferUI::IWait(Ref<Node> bought, float seconds) {
    PromotionPanelUI::Ins->IsNeedClean = true;
    co_await Seconds(seconds);
    // The carousel may close during the pause, and `bought` is empty if its node has gone by then.
    // The step is then skipped, but the flag is still lowered.
    if (PromotionPanelUI::Ins) {
        if (bought) {
            PromotionPanelUI::Ins->ToNext(true, true);
        }
        PromotionPanelUI::Ins->IsNeedClean = false;
    }
}
