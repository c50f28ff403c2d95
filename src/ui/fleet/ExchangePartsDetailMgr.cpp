#include "ui/fleet/ExchangePartsDetailMgr.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/ExchangePartsMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/AmountSlider.h"
#include "ui/widgets/HaveNeedText.h"
#include "ui/widgets/PaidAction.h"

#include <algorithm>

REGISTER(ExchangePartsDetailMgr);

void ExchangePartsDetailMgr::Init(const PartsOffer& shown) {
    offer = shown;
    Icon->SetSprite(offer.Icon());
    Bg->SetSprite(offer.Background());
    Name->UpdateValue(offer.Name());
    ProgressText->SetText(HaveNeedText::Format(offer.Held(), offer.Need()));
    Count->SetRange(1, std::min(offer.Balance() / std::max(offer.Price(), 1), offer.Remaining()));
    Count->SetValue(1);
    Count->Changed.Join(this, &ExchangePartsDetailMgr::ShowCost);
    ShowCost(1);
}

void ExchangePartsDetailMgr::ShowCost(int num) {
    Cost->SetText(std::to_string(num * offer.Price()));
}

void ExchangePartsDetailMgr::Exchange() {
    Audio::Play("ButtonOn");
    const int num = Count->Value();
    Paid->Run({.Cost = {offer.Tokens(), std::int64_t{num} * offer.Price()},
               .WhenShort = PaidAction::Shortfall::Notice,
               .Send = [shown = offer, num] { return PartsOffer::IBuy(shown, num); },
               .Refusals = {{Msg::ExchangeShipPartsA::Err_NotEnoughToken, "[[exchange_parts_token_not_enough]]"}},
               .OnSuccess = {this, &ExchangePartsDetailMgr::OnBought}});
}

void ExchangePartsDetailMgr::OnBought() {
    MenuMgr::Ins->ShowTips("[[exchange_parts_tips]]");
    CloseAnim("");
    if (ExchangePartsMgr::Ins) {
        ExchangePartsMgr::Ins->Refresh();
    }
}
