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
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/promotions/PromotionPanelUI.h"
#include "ui/economy/shop/PartNames.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/PaidAction.h"

REGISTER(PromotionPartsUI);

namespace {

constexpr int Modules = 4;
constexpr int ShopPurchaseTask = 7;
constexpr float LeaveAfter = 1;
constexpr std::string_view OnSale = "0";
constexpr std::string_view Bought = "1";

} // namespace

void PromotionPartsUI::Init(int promotionIndex) {
    PromotionOfferUI::Init(promotionIndex);
    const auto promotion = Promotion();
    ShipId = promotion ? promotion->param() : 0;
    const auto ship = CfgMgr::GetRecordById<Config::ships>(ShipId);
    const auto row = ship ? CfgMgr::GetRecordByQuality<Config::parts_promotion>(ship->quality()) : nullptr;
    if (!row) {
        Log::Warning("Parts promotion {} names ship {}, which the tables lack", promotionIndex, ShipId);
        GetNode()->SetActive(false);
        return;
    }
    States = Split(promotion->state(), ",");
    States.resize(Modules, std::string(Bought));
    Num = row->num();
    Price = row->price();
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
        ShowRow(module);
    }
}

void PromotionPartsUI::ShowRow(int module) {
    const Ref<Node>& item = Items.at(module - 1);
    const bool onSale = States.at(module - 1) == OnSale;
    const Ref<Text> count = item->Find<Text>("Num");
    count->SetText("×" + std::to_string(onSale ? Num : 0));
    count->SetColor(onSale ? Color::White : GameConfig::RedColor);
    item->Find<Button>("Btn")->SetInteractable(onSale);
}

void PromotionPartsUI::Buy(int index) {
    if (index < 1 || index > Modules || !MayBuy()) {
        return;
    }
    Paid->Run({.Cost = {Currency::Gems, Price},
               .Send = [this, index] { return IBuy(index); },
               .OnSuccess = {this, [this, index] { OnBought(index); }}});
}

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
        promotion->set_state(Join(States, ","));
    }
    GameData::UpdateTaskProgress(ShopPurchaseTask, 1);
    if (std::ranges::none_of(States, [](const std::string& state) { return state == OnSale; })) {
        Start(IWait());
    }
}

Task<> PromotionPartsUI::IWait() {
    const Msg::BuyPromotionA last = answer;
    co_await Seconds(LeaveAfter);
    AfterPurchase(last);
}
