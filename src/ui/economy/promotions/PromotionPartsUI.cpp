/*
 * Sells a ship's modules either row by row for gems or as one package for tokens. `Init` picks the
 * mode from the promotion's type, and one of two readers brings both kinds into the same fields,
 * so that the rows are drawn alike. Each purchase keeps the server's answer in `answer`, which the
 * success step reads for the successor. Success also writes the new state back into the shared
 * promotion, so a view built later from it shows the same.
 */
#include "ui/economy/promotions/PromotionPartsUI.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/promotions/PromotionPanelUI.h"
#include "ui/economy/shop/PartNames.h"
#include "ui/economy/shop/ShopSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/PaidAction.h"

REGISTER(PromotionPartsUI);

namespace {

constexpr int Modules = 4;
constexpr int ShopPurchaseTask = 7;
// Seconds. Being positive, it makes the sold-out offer slide away after a pause instead of leaving
// at once.
constexpr float LeaveAfter = 1;
// Only this exact text counts as on sale; a row with any other state is shown as sold.
constexpr std::string_view OnSale = "0";
constexpr std::string_view Bought = "1";

} // namespace

// Here the promotion's parameter is a ship id, and the ship's quality picks the count and the
// price that all rows share.
bool PromotionPartsUI::ReadRows(const Msg::ShopPromotion& promotion) {
    ShipId = promotion.param();
    const auto ship = CfgMgr::GetRecordById<Config::ships>(ShipId);
    const auto row = ship ? CfgMgr::GetRecordByQuality<Config::parts_promotion>(ship->quality()) : nullptr;
    if (!row) {
        return false;
    }
    States = Split(promotion.state(), ",");
    // Missing entries count as bought: "0,1" becomes "0,1,1,1", so a short state never offers a
    // module that it does not name.
    States.resize(Modules, std::string(Bought));
    Num = row->num();
    Price = row->price();
    return true;
}

// Here the parameter is an offer id, which names the ship in turn. A package without a price above
// 0 is refused, and `Init` then hides the offer.
bool PromotionPartsUI::ReadPackage(const Msg::ShopPromotion& promotion) {
    const auto offer = CfgMgr::GetRecordById<Config::rmb_promotion>(promotion.param());
    Token = TokenPriceOf(promotion.param());
    if (!offer || Token <= 0) {
        return false;
    }
    ShipId = offer->ship_id();
    Num = offer->moudle_num();
    // A package has a single state, copied to every module so that `ShowRow` can read it like the
    // gem rows.
    States.assign(Modules, std::string(promotion.state() == OnSale ? OnSale : Bought));
    return true;
}

void PromotionPartsUI::Init(int promotionIndex) {
    PromotionOfferUI::Init(promotionIndex);
    const auto promotion = Promotion();
    IsIap = promotion && promotion->promotiontype() == Msg::PT_IapParts;
    const bool isKnown = promotion && (IsIap ? ReadPackage(*promotion) : ReadRows(*promotion));
    const auto ship = CfgMgr::GetRecordById<Config::ships>(ShipId);
    // The readers can fail before or after setting `ShipId`, so both the reading and the ship are
    // tested before anything is drawn.
    if (!isKnown || !ship) {
        Log::Warning("Parts promotion {} names an offer or a ship that the tables lack", promotionIndex);
        GetNode()->SetActive(false);
        return;
    }
    Bubble1->SetActive(!IsIap);
    Bubble2->SetActive(IsIap);
    Btn->SetActive(IsIap);
    Cost->SetText(std::to_string(Token));
    Btn->Get<Button>()->SetInteractable(IsIap && promotion->state() == OnSale);
    // Keeps the colour lookup in range: with 5 colours, quality 7 is treated as 5 and takes the
    // entry at 4.
    const int quality = std::clamp(ship->quality(), 1, static_cast<int>(GameConfig::ShipNameColors.size()));
    ShipName->UpdateValue(ship->name());
    ShipName->GetText()->SetColor(GameConfig::ShipNameColors.at(quality - 1));
    ShipIcon->SetSprite(MenuMgr::Ins->GetShipSpr(ShipId - 1));
    for (int module = 1; module <= Modules; ++module) {
        const Ref<Node>& item = Items.at(module - 1);
        item->Find<Image>("IconBg")->SetSprite(ShipResources::GetShipAttrBgSprByQ(quality));
        item->Find<Image>("Icon")->SetSprite(ShipResources::GetShipAttrSpr(module, ship->type(), ship->sub_batch()));
        item->Find<LanguageLabel>("Name")->UpdateValue(ModuleNameKey(module, ShipId));
        item->Find<Text>("Btn/Cost")->SetText(std::to_string(Price));
        item->Find("Btn")->SetActive(!IsIap);
        ShowRow(module);
    }
}

// Modules count from 1, items and states from 0. A sold row shows "×0" in red and its button is
// locked.
void PromotionPartsUI::ShowRow(int module) {
    const Ref<Node>& item = Items.at(module - 1);
    const bool onSale = States.at(module - 1) == OnSale;
    const Ref<Text> count = item->Find<Text>("Num");
    count->SetText("×" + std::to_string(onSale ? Num : 0));
    count->SetColor(onSale ? Color::White : GameConfig::RedColor);
    item->Find<Button>("Btn")->SetInteractable(onSale);
}

void PromotionPartsUI::Buy(int index) {
    // `MayBuy` stands last because it plays a sound and stops the carousel, which a module outside
    // 1 to 4 must not cause.
    if (index < 1 || index > Modules || !MayBuy()) {
        return;
    }
    Paid->Run({.Cost = {Currency::Gems, Price},
               .Send = [this, index] { return IBuy(index); },
               .OnSuccess = {this, [this, index] { OnBought(index); }},
               .ShowsRefusal = false});
}

// `isBuying` holds back the offer's end, and further purchases through `MayBuy`, until the answer
// is in.
Task<PaidOutcome> PromotionPartsUI::IBuy(int index) {
    isBuying = true;
    answer = co_await MainClient::Ins->BuyPrmotion(PromotionIndex(), static_cast<Msg::ModuleType>(index));
    isBuying = false;
    co_return PaidOutcome::Of(answer.rlt(), Msg::BuyPromotionA::Success);
}

void PromotionPartsUI::OnBought(int index) {
    States.at(index - 1) = Bought;
    ShowRow(index);
    if (const auto promotion = Promotion()) {
        // Written back in the form that `ReadRows` splits: buying module 3 turns "0,1,0,0" into
        // "0,1,1,0".
        promotion->set_state(Join(States, ","));
    }
    GameData::UpdateTaskProgress(ShopPurchaseTask, 1);
    // The offer leaves only with its last module. Until then the shop's parts are refreshed
    // instead, if the shop is open.
    if (std::ranges::none_of(States, [](const std::string& state) { return state == OnSale; })) {
        AfterPurchase(answer, LeaveAfter);
    } else if (ShopSceneMgr::Ins) {
        ShopSceneMgr::Ins->RefreshParts();
    }
}

void PromotionPartsUI::BuyIap() {
    if (!IsIap || !MayBuy() || !MenuMgr::Ins->CheckTokenEnough(Token)) {
        return;
    }
    // Nothing is paid yet; the purchase starts in `SureBuyIap`, when the prompt's first button is
    // clicked.
    const auto prompt = MenuMgr::Ins->ShowPromptDialog("[[promition_parts_tips]]", 2);
    prompt->SetParams({std::to_string(Token), ShipName->GetText()->PlainText()});
    prompt->SetBtn1ClickedEvent({this, &PromotionPartsUI::SureBuyIap});
}

void PromotionPartsUI::SureBuyIap() {
    Audio::Play(SoundMgr::ButtonOn);
    Paid->Run({.Cost = {Currency::RmbToken, Token},
               .Send = [this] { return IBuyIap(); },
               .OnSuccess = {this, &PromotionPartsUI::OnPackageBought},
               .ShowsRefusal = false});
}

Task<PaidOutcome> PromotionPartsUI::IBuyIap() {
    co_await NextFrame();
    co_return co_await IBuyWhole(answer);
}

void PromotionPartsUI::OnPackageBought() {
    if (const auto promotion = Promotion()) {
        // A package keeps one value, not a list joined by commas, because `ReadPackage` compares
        // the whole text.
        promotion->set_state(std::string(Bought));
    }
    States.assign(Modules, std::string(Bought));
    for (int module = 1; module <= Modules; ++module) {
        ShowRow(module);
    }
    Btn->Get<Button>()->SetInteractable(false);
    GameData::UpdateTaskProgress(ShopPurchaseTask, 1);
    AfterPurchase(answer, LeaveAfter);
}
