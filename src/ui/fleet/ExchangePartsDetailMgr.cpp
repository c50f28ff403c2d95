/*
 * Lets the player pick an amount of parts and pays for it in tokens. `Init` keeps a copy of the
 * offer, bounds the slider and ties its changes to `ShowCost`. `Exchange` hands the cost, the
 * request and both endings to `Paid`: a success closes the dialog and refreshes the screens behind
 * it, a refusal leaves it open.
 */
#include "ui/fleet/ExchangePartsDetailMgr.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/ExchangePartsMgr.h"
#include "ui/fleet/captains/CaptainsSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/AmountSlider.h"
#include "ui/widgets/HaveNeedText.h"
#include "ui/widgets/PaidAction.h"

#include <algorithm>

REGISTER(ExchangePartsDetailMgr);

void ExchangePartsDetailMgr::Init(const PartsOffer& shown) {
    offer = shown;
    offer.ShowPicture(Bg, Icon, SkillBg, SkillIcon);
    Name->UpdateValue(offer.Name());
    ProgressText->SetText(HaveNeedText::Format(offer.Held(), offer.Need()));
    // The smaller of what the tokens pay for and what can still be used: 95 tokens at 10 each pay
    // for 9, but with 7 remaining the slider ends at 7. The lower bound on the price avoids a
    // division by zero.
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
    // The request captures its own copy of the offer and the amount, so it doesn't lean on the
    // dialog's fields. `ShowsRefusal` is off because `OnRefused` shows the tip itself.
    Paid->Run({.Cost = {offer.Tokens(), std::int64_t{num} * offer.Price()},
               .WhenShort = PaidAction::Shortfall::Notice,
               .Send = [shown = offer, num] { return PartsOffer::IBuy(shown, num); },
               .OnSuccess = {this, &ExchangePartsDetailMgr::OnBought},
               .OnRefusal = {this, &ExchangePartsDetailMgr::OnRefused},
               .ShowsRefusal = false});
}

void ExchangePartsDetailMgr::OnBought() {
    MenuMgr::Ins->ShowTips("[[exchange_parts_tips]]");
    CloseAnim("");
    if (ExchangePartsMgr::Ins) {
        ExchangePartsMgr::Ins->Refresh();
    }
    if (offer.IsCaptain() && CaptainsSceneMgr::Ins) {
        CaptainsSceneMgr::Ins->Refresh();
    }
}

void ExchangePartsDetailMgr::OnRefused(const PaidOutcome& outcome) {
    // Both kinds of exchange share the code of too few tokens; the dialog stays for another amount.
    const bool tooFew = outcome.Code == Msg::ExchangeShipPartsA::Err_NotEnoughToken;
    MenuMgr::Ins->ShowTips(tooFew ? "[[exchange_parts_token_not_enough]]" : outcome.Name);
}
