#include "ui/economy/promotions/PromotionOfferUI.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/economy/promotions/PromotionDialogMgr.h"
#include "ui/economy/promotions/PromotionPanelUI.h"
#include "ui/economy/shop/ShopSceneMgr.h"

REGISTER(PromotionOfferUI);

void PromotionOfferUI::Init(int promotionIndex) {
    index = promotionIndex;
    RemianingTimeIcon->SetActive(EndTime().has_value());
    ShowTimeLeft();
}

Shared<Msg::ShopPromotion> PromotionOfferUI::Promotion() const {
    return GameData::ShopPromotionList.ValueOr(index);
}

std::optional<DateTime> PromotionOfferUI::EndTime() const {
    if (const auto end = GameData::ShopPromotionRefreshTimes.find(index);
        end != GameData::ShopPromotionRefreshTimes.end()) {
        return end->second;
    }
    return std::nullopt;
}

void PromotionOfferUI::ShowTimeLeft() {
    if (const auto end = EndTime()) {
        RemainigTimeText->SetText(GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(*end)));
    }
}

void PromotionOfferUI::OnFrame() {
    const auto end = EndTime();
    if (!end) {
        return;
    }
    ShowTimeLeft();
    if (*end > DateTime::Now() || isBuying) {
        return;
    }
    GameData::ShopPromotionList.erase(index);
    if (PromotionDialogMgr::Ins && GetNode()->IsWithin(PromotionDialogMgr::Ins->GetNode())) {
        PromotionDialogMgr::Ins->CloseAnim("");
    } else if (PromotionPanelUI::Ins) {
        PromotionPanelUI::Ins->DestoryItem(GetNode());
    } else if (ShopSceneMgr::Ins) {
        ShopSceneMgr::Ins->SetIndex(ShopSceneMgr::Parts);
    }
}

bool PromotionOfferUI::MayBuy() const {
    const auto end = EndTime();
    const bool isAnimating = PromotionPanelUI::Ins && PromotionPanelUI::Ins->IsAnimationing();
    if (!Promotion() || (end && *end <= DateTime::Now()) || isAnimating || isBuying) {
        return false;
    }
    Audio::Play(SoundMgr::ButtonOn);
    if (PromotionPanelUI::Ins) {
        PromotionPanelUI::Ins->StopAutoAnim();
    }
    return true;
}

void PromotionOfferUI::AfterPurchase(const Msg::BuyPromotionA& answer) {
    if (ShopSceneMgr::Ins) {
        ShopSceneMgr::Ins->RefreshParts();
    }
    if (PromotionDialogMgr::Ins) {
        PromotionDialogMgr::Ins->GetNode()->Destroy();
    }
    GameData::ShopPromotionList.erase(index);
    const bool hasNext = answer.has_newpromoion();
    if (hasNext) {
        GameData::ShopPromotionList[answer.newpromoion().index()] =
            MakeShared<Msg::ShopPromotion>(answer.newpromoion());
    }
    if (PromotionPanelUI::Ins) {
        if (hasNext) {
            PromotionPanelUI::Ins->RefreshItem(answer.newpromoion());
        }
        PromotionPanelUI::Ins->ToNextForce();
    }
    if (GameData::ShopPromotionList.empty() && ShopSceneMgr::Ins) {
        ShopSceneMgr::Ins->SetIndex(ShopSceneMgr::Parts);
    }
}
