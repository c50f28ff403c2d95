/*
 * Sells the packs for one ship's four modules, each once and for gems. Init splits the offer into
 * States, one mark a module, and draws the rows; PackPrice supplies both the price labels and the
 * amount charged. A purchase passes from BuyPart through Paid to IBuy, and on success to OnBought,
 * which records the mark in the shared offer and draws again. Meanwhile OnFrame counts down to the
 * shop's refresh and starts IRefresh at zero. Init has to come first, since the price, the
 * purchase and the refresh all work on its ShipId.
 */
#include "ui/economy/shop/DailyPartsDialogMgr.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/audio/Audio.h"
#include "engine/core/maths/Math.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "rules/Subscription.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/shop/PartNames.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/PaidAction.h"

REGISTER(DailyPartsDialogMgr);

namespace {

constexpr int Modules = 4;
constexpr int SubscriptionRow = 2;
constexpr int ShopPurchaseTask = 7;
constexpr std::string_view OnSale = "0";
constexpr std::string_view Bought = "1";
/// A server that keeps naming a past time is asked again only after this pause.
constexpr float RefreshPause = 3;
constexpr Color InStock = Color::FromBytes(110, 238, 15);

bool IsSubscribed() {
    return DateTime::Now() < GameData::SubscribeEndTime;
}

} // namespace

void DailyPartsDialogMgr::OnCreate() {
    Ins = this;
    MenuMgr::Ins->SubscribeChanged.Join(this, &DailyPartsDialogMgr::RefreshSubscribe);
}

void DailyPartsDialogMgr::Init(int shipId) {
    ShipId = shipId;
    const auto subscription = CfgMgr::GetRecordById<Config::subscribe>(SubscriptionRow);
    // A missing row leaves the benefit at 0, which PackPrice and RefreshSubscribe take as no
    // discount.
    Benefit = subscription ? subscription->benefit4() : 0;
    // Ship ids start at 1 and the sprites at 0, so ship 1 takes sprite 0.
    ShipIcon->SetSprite(MenuMgr::Ins->GetShipSpr(shipId - 1));
    const auto offer = GameData::DailyShopPiceList.ValueOr(shipId);
    const auto ship = CfgMgr::GetRecordById<Config::ships>(shipId);
    // A ship without a pack of its own shows all four bought.
    States = offer ? Split(offer->state(), ",") : std::vector<std::string>{};
    // Brings the list to exactly four marks: "0,1" becomes 0, 1, 1, 1, so a module the offer
    // leaves out counts as bought. The at calls below and in OnBought rely on this length.
    States.resize(Modules, std::string(Bought));
    Num = offer ? offer->num() : 0;
    // Kept within the background sprites, because it indexes them below; an unknown ship is drawn
    // as quality 1.
    const int quality = ship ? std::clamp(ship->quality(), 1, static_cast<int>(ItemBgSprs.size())) : 1;
    for (int module = 1; module <= Modules; ++module) {
        const Ref<Node>& row = Items.at(module - 1);
        const bool onSale = States.at(module - 1) == OnSale;
        row->Find<Image>("IconBg")->SetSprite(ItemBgSprs.at(quality - 1));
        if (ship) {
            row->Find<Image>("Icon")->SetSprite(ShipResources::GetShipAttrSpr(module, ship->type(), ship->sub_batch()));
        }
        const Ref<LanguageLabel> name = row->Find<LanguageLabel>("Name");
        name->UpdateValue(ModuleNameKey(module, shipId));
        // Outlined in the colour of the ship's quality, as the shop's parts offers are.
        name->GetText()->OutlineColor = GameConfig::ShipNameColors.at(quality - 1);
        const Ref<Text> count = row->Find<Text>("Num");
        count->SetText("×" + std::to_string(onSale ? Num : 0));
        count->SetColor(onSale ? InStock : GameConfig::RedColor);
        row->Find<Button>("Btn")->SetInteractable(onSale);
    }
    RefreshSubscribe();
}

// Multiplies the price of one part, looked up by the ship's quality, by the parts in a pack: 2.5 a
// part and 10 parts make 25 before any discount. All four modules cost the same. A missing ship or
// price row gives 0.
int DailyPartsDialogMgr::PackPrice() const {
    const auto ship = CfgMgr::GetRecordById<Config::ships>(ShipId);
    const auto row = ship ? CfgMgr::GetRecordById<Config::daily_parts>(ship->quality()) : nullptr;
    const double price = row ? static_cast<double>(row->price()) * Num : 0;
    const bool isDiscounted = GameConfig::ShowSubscribe && Benefit > 0 && IsSubscribed();
    return isDiscounted ? Rules::Subscription::Discounted(price, Benefit) : RoundToInt(price);
}

void DailyPartsDialogMgr::RefreshSubscribe() {
    // The same condition as in PackPrice, so the discount badge goes with the discounted price;
    // change both together.
    const bool isDiscounted = GameConfig::ShowSubscribe && Benefit > 0 && IsSubscribed();
    for (const Ref<Node>& row : Items) {
        row->Find<Text>("Btn/Cost")->SetText(std::to_string(PackPrice()));
        row->Find("OffBg")->SetActive(isDiscounted);
    }
}

void DailyPartsDialogMgr::OnFrame() {
    BaseDialog::OnFrame();
    const int remaining = GameData::GetNowTimeSpanSec(GameData::ShopRefreshTime);
    RemaingingTime->SetText(GameData::GetRemainingTime(remaining));
    // The time can stay at zero for many frames, and without the flag each of them would start
    // another request.
    if (remaining == 0 && !isRefreshing && MenuMgr::Ins) {
        Start(IRefresh());
    }
}

Task<> DailyPartsDialogMgr::IRefresh() {
    isRefreshing = true;
    {
        const LoadingGuard loading;
        co_await MainClient::Ins->RefreshShop();
    }
    // Draws the same ship again from the stock as it stands after the request. The flag stays set
    // through the pause, which holds back the next request.
    Init(ShipId);
    co_await Seconds(RefreshPause);
    isRefreshing = false;
}

void DailyPartsDialogMgr::BuyPart(int index) {
    // The index comes from the button's action and later serves as a position in States and as the
    // module type sent to the server.
    if (index < 1 || index > Modules) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    // The price is worked out at the tap, so a subscription that began or ended since the last
    // redraw is taken into account.
    Paid->Run({.Cost = {Currency::Gems, PackPrice()},
               .Send = [this, index] { return IBuy(index); },
               .OnSuccess = {this, [this, index] { OnBought(index); }},
               .ShowsRefusal = false});
}

Task<PaidOutcome> DailyPartsDialogMgr::IBuy(int index) {
    const auto result = co_await MainClient::Ins->BuyDailyPice(ShipId, static_cast<Msg::ModuleType>(index));
    co_return PaidOutcome::Of(result, Msg::BuyDailyPiceA::Success);
}

void DailyPartsDialogMgr::OnBought(int index) {
    States.at(index - 1) = Bought;
    // Init rebuilds States from the offer, so the mark must be stored there first, or the pack
    // would be drawn as on sale again. Buying module 2 turns "0,0,0,0" into "0,1,0,0".
    if (const auto offer = GameData::DailyShopPiceList.ValueOr(ShipId)) {
        offer->set_state(Join(States, ","));
    }
    Init(ShipId);
    Presence::ShipsView.Refresh.Raise();
    // The ships scene opens this offer too, and its modules stand behind it.
    Presence::ShipsScene.Refresh.Raise();
    Presence::ShipsDetail.RefreshState.Raise();
    GameData::UpdateTaskProgress(ShopPurchaseTask, 1);
}
