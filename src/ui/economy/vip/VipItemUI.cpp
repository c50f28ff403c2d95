/*
 * Fills the shop's item for the monthly card and keeps its button, price and remaining time in
 * step with the card's state. `Init` writes the totals and the chest, then starts a price task
 * that is handed `CheckBtn` as its callback. `CheckBtn` also runs after a delivery, when the price
 * gives way to the days left.
 */
#include "ui/economy/vip/VipItemUI.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/IapPrice.h"
#include "ui/economy/promotions/PromotionBoxDialog.h"
#include "ui/economy/vip/MonthlyCard.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(VipItemUI);

namespace {

constexpr int DaySeconds = 86400;

} // namespace

void VipItemUI::Init() {
    Rd = MonthlyCard::Terms();
    if (Rd) {
        GemNum->SetText("×" + std::to_string(Rd->daily_gem()));
        GoldNum->SetText("×" + std::to_string(Rd->daily_gold()));
        GemNum2->SetText(std::to_string(Rd->daily_gem() * MonthlyCard::ShownDays));
        GoldNum2->SetText(std::to_string(static_cast<int64_t>(Rd->daily_gold()) * MonthlyCard::ShownDays));
    }
    MonthlyCard::ShowChest(*BoxIcon, *Light, BoxSprs);
    ProductId = MonthlyCard::ProductId();
    // A second `Init` would otherwise leave two price tasks at work on the same text.
    PriceC.Stop();
    PriceC = Start(IShowIapPrice(CostValue, ProductId, {this, &VipItemUI::CheckBtn}));
    // Sets the item's state now, without waiting for the price task to call back.
    CheckBtn();
}

void VipItemUI::CheckBtn() {
    const bool active = MonthlyCard::IsActive();
    Btn->Get<Button>()->SetInteractable(!active && !CostValue->GetText().empty());
    RemainingDayText->GetNode()->SetActive(active);
    CostValue->GetNode()->SetActive(!active);
    if (active) {
        const int left = GameData::GetNowTimeSpanSec(GameData::VipEndTime);
        // Whole days are rounded down: 200,000 seconds show 2 days, while 86,399 fall to the text
        // without a number.
        if (left >= DaySeconds) {
            RemainingDayText->Show("[[vip_remaining1]]", {std::to_string(left / DaySeconds)});
        } else {
            RemainingDayText->Show("[[vip_remaining2]]", {});
        }
    }
}

void VipItemUI::Buy() {
    MonthlyCard::Buy({this, &VipItemUI::BuyIapSucceess});
}

void VipItemUI::BuyIapSucceess(Shared<Msg::ShopPromotion>) {
    MonthlyCard::RevealGift();
    CheckBtn();
}

void VipItemUI::ShowBoxDialog() {
    Audio::Play(SoundMgr::ButtonOn);
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("PromotionBoxPanel")) {
        dialog->Get<PromotionBoxDialog>()->VipInit(BoxIcon->GetSprite(), Light->GetColor(), Name->Value);
    }
}
