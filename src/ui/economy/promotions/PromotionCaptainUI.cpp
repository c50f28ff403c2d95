/*
 * Shows a captain's pieces with their token price, then takes the purchase through a fixed path.
 * `BuyIap` checks and asks, the prompt's button leads to `SureBuyIap`, and `Paid` runs the request
 * and calls `OnBought` on success. The field `answer` is shared between the request and
 * `OnBought`, which passes it on to the steps after a purchase.
 */
#include "ui/economy/promotions/PromotionCaptainUI.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "rules/CaptainGrowth.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/PaidAction.h"

REGISTER(PromotionCaptainUI);

namespace {

constexpr float LeaveAfter = 1;

} // namespace

void PromotionCaptainUI::Init(int promotionIndex) {
    PromotionOfferUI::Init(promotionIndex);
    const auto promotion = Promotion();
    const int offerId = promotion ? promotion->param() : 0;
    const auto offer = CfgMgr::GetRecordById<Config::rmb_promotion>(offerId);
    const auto captain = offer ? CfgMgr::GetRecordById<Config::captains>(offer->captain_id()) : nullptr;
    Token = TokenPriceOf(offerId);
    // A price of zero or less counts as a missing one, so the offer is hidden rather than shown as
    // free.
    if (!captain || Token <= 0) {
        Log::Warning("Captain promotion {} names offer {}, which the tables lack", promotionIndex, offerId);
        GetNode()->SetActive(false);
        return;
    }
    CaptainId = captain->id();
    const int quality = std::clamp(captain->quality(), 1, static_cast<int>(GameConfig::ShipNameColors.size()));
    Name->UpdateValue(fmt::format("[[captain{}]]", CaptainId));
    Name->GetText()->SetColor(GameConfig::ShipNameColors.at(quality - 1));
    // Card pictures are asked for from 0 and skill pictures by the id itself: captain 3 uses 2
    // here and 3 below.
    Icon->SetSprite(MenuMgr::Ins->GetCaptainCardSpr(CaptainId - 1));
    SkillIcon->SetSprite(ShipResources::GetCaptainSkillSprById(CaptainId));
    Num->SetText("×" + std::to_string(offer->captain_num()));
    Cost->SetText(std::to_string(Token));
    const auto cost = CfgMgr::GetRecordByQuality<Config::captain_cost>(captain->quality());
    // Without a cost row the level is 1, and the tip is then hidden, since it shows only for
    // levels above 1.
    const int level = cost ? Rules::LevelPaidBy(*cost, offer->captain_num()) : 1;
    Tips->GetNode()->SetActive(level > 1);
    Tips->UpdateParams({std::to_string(level)});
    Btn->Get<Button>()->SetInteractable(promotion->state() == "0");
}

void PromotionCaptainUI::BuyIap() {
    // The token check runs only if `MayBuy` has passed, and nothing is spent until the prompt is
    // confirmed.
    if (!MayBuy() || !MenuMgr::Ins->CheckTokenEnough(Token)) {
        return;
    }
    const auto prompt = MenuMgr::Ins->ShowPromptDialog("[[promition_captain_tips]]", 2);
    prompt->SetParams({std::to_string(Token), LanguagesTool::ConvertKey(fmt::format("captain{}", CaptainId))});
    prompt->SetBtn1ClickedEvent({this, &PromotionCaptainUI::SureBuyIap});
}

void PromotionCaptainUI::SureBuyIap() {
    Audio::Play(SoundMgr::ButtonOn);
    Paid->Run({.Cost = {Currency::RmbToken, Token},
               .Send = [this] { return IBuyIap(); },
               .OnSuccess = {this, &PromotionCaptainUI::OnBought},
               .ShowsRefusal = false});
}

Task<PaidOutcome> PromotionCaptainUI::IBuyIap() {
    // The answer goes into a field, not a local, because `OnBought` needs it after this task has
    // ended.
    return IBuyWhole(answer);
}

void PromotionCaptainUI::OnBought() {
    // The state is set here so that filling the offer again from this promotion leaves its button
    // off.
    if (const auto promotion = Promotion()) {
        promotion->set_state("1");
    }
    Num->SetText("×0");
    Btn->Get<Button>()->SetInteractable(false);
    AfterPurchase(answer, LeaveAfter);
}
