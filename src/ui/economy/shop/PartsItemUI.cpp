/*
 * Shows one of the day's parts offers and sells it for gold. Init copies the offer into Pice and
 * draws the card, ending with ShowProgress, which sets the parts held against the cost of the
 * ship's next grade. Buy passes the price to Paid, IBuy sends the offer's id, and OnBought empties
 * the offer, redraws the card and asks the shop scene to refresh its parts. Buy and ShowProgress
 * read Pice, so Init must run before them.
 */
#include "ui/economy/shop/PartsItemUI.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/shop/PartNames.h"
#include "ui/economy/shop/ShopSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/HaveNeedText.h"
#include "ui/widgets/PaidAction.h"

#include <array>

REGISTER(PartsItemUI);

namespace {

constexpr int ShopPurchaseTask = 7;

struct ModuleState {
    int Held = 0;
    bool Active = false;
};

// Picks the parts held and the active flag for one module. The array is indexed by module - 1, so
// its order must follow the ModuleType values; a module outside the range gives 0 parts and
// inactive.
ModuleState StateOf(const MyShip& ship, int module) {
    const std::array states = {
        ModuleState{ship.ArmorPices, ship.ArmorActived}, ModuleState{ship.CannonPices, ship.CannonActived},
        ModuleState{ship.TorpedoPices, ship.TorpedoActived}, ModuleState{ship.RamPices, ship.RamActived}};
    return module >= Msg::MT_Armor && module <= Msg::MT_Horns ? states.at(module - 1) : ModuleState{};
}

} // namespace

void PartsItemUI::Init(const Msg::ShopPice& offer) {
    Pice = offer;
    const auto ship = CfgMgr::GetRecordById<Config::ships>(offer.shipcfgid());
    if (!ship) {
        Log::Warning("The shop's parts offer {} names ship {}, which the tables lack", offer.id(), offer.shipcfgid());
        GetNode()->SetActive(false);
        return;
    }
    const int quality = std::clamp(ship->quality(), 1, static_cast<int>(IconBgSprs.size()));
    IconBg->SetSprite(IconBgSprs.at(quality - 1));
    // This list may be shorter than the other: with three sprites, quality 4 takes the third.
    TopBg->SetSprite(TopBgSprs.at(std::min<int>(quality, std::ssize(TopBgSprs)) - 1));
    Name1->UpdateValue(ship->name());
    Name2->UpdateValue(ModuleNameKey(offer.picetype(), ship->id()));
    // The module's name is outlined in the colour of the ship's quality.
    Name2->GetText()->OutlineColor = GameConfig::ShipNameColors.at(quality - 1);
    ShipIcon->SetSprite(ShipResources::GetShopShipSprById(ship->id()));
    Icon->SetSprite(ShipResources::GetShipAttrSpr(offer.picetype(), ship->type(), ship->sub_batch()));
    Num->SetText("×" + std::to_string(offer.leftnum()));
    Num->SetColor(offer.leftnum() > 0 ? Color::White : GameConfig::RedColor);
    Btn->Get<Button>()->SetInteractable(offer.leftnum() > 0);
    CostValue->SetText(std::to_string(offer.price()));
    ShowProgress();
}

void PartsItemUI::ShowProgress() {
    const auto owned = GameData::AllShips.ValueOr(Pice.shipcfgid());
    const auto ship = CfgMgr::GetRecordById<Config::ships>(Pice.shipcfgid());
    const Ref<Text> text = ProgressText->Get<Text>();
    // The arrow is lit only when the parts held reach the next grade; otherwise it stands grey.
    ShowUpgrade(false);
    // A ship the player does not own, or one without a row, shows a plain 0 beside the grey arrow.
    if (!owned || !ship) {
        text->SetText("0");
        return;
    }
    const ModuleState state = StateOf(*owned, Pice.picetype());
    const auto cost = CfgMgr::GetRecordByQuality<Config::ship_cost>(ship->quality());
    // There is no next cost to show when the module is already active, the ship is not built, the
    // cost row is missing or the grade is the last. With five cost entries the last grade is 4.
    // The card then shows only the count held.
    const bool isDone = state.Active || !owned->Builded || !cost || owned->Grade >= cost->lv_pices_size() - 1;
    if (isDone) {
        text->SetText(std::to_string(state.Held));
        return;
    }
    // The check above keeps grade + 1 inside the list: at grade 2 entry 3 is the need, and 30 held
    // of 50 leaves the arrow grey.
    const int need = Entry(cost->lv_pices(), owned->Grade + 1);
    ProgressText->Show(state.Held, need);
    ShowUpgrade(state.Held >= need);
}

void PartsItemUI::ShowUpgrade(bool isReady) {
    // The arrow stays visible in both states; only its grey changes.
    UpIcon->SetActive(true);
    UpIcon->Get<Rect>()->Greyed = !isReady;
}

void PartsItemUI::Buy() {
    Audio::Play(SoundMgr::ButtonOn);
    Paid->Run({.Cost = {Currency::Gold, Pice.price()},
               .Send = [this] { return IBuy(); },
               .OnSuccess = {this, &PartsItemUI::OnBought},
               .ShowsRefusal = false});
}

Task<PaidOutcome> PartsItemUI::IBuy() {
    const auto result = co_await MainClient::Ins->BuyPice(Pice.id());
    co_return PaidOutcome::Of(result, Msg::BuyModuleA::Success);
}

void PartsItemUI::OnBought() {
    // One purchase takes the whole offer, so the count goes straight to zero, which disables the
    // button and turns the number red.
    Pice.set_leftnum(0);
    // Passes the member itself, so the copy at the top of Init is a self-assignment, which
    // protobuf messages allow.
    Init(Pice);
    // Another offer of the day may sell the same module: its count of parts held has moved too.
    if (ShopSceneMgr::Ins) {
        ShopSceneMgr::Ins->RefreshParts();
    }
    GameData::UpdateTaskProgress(ShopPurchaseTask, 1);
}
