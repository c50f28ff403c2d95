/*
 * Fills the offer through two table rows: the promotion's parameter names the offer row, and that
 * row names the ship. The button stays off until a price text is there. A purchase goes through
 * `IapMediater`, whose callback marks the promotion bought and passes the one that follows it to
 * the base class.
 */
#include "ui/economy/promotions/Promotion4NewPlayer.h"
#include "ui/economy/promotions/HolidayDress.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/IapMediater.h"
#include "ui/economy/IapPrice.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(Promotion4NewPlayer);

namespace {

/// The ship whose offer has pictures of its own.
constexpr int ShipWithOwnPictures = 7;
constexpr float LeaveAfter = 1.5f;

} // namespace

void Promotion4NewPlayer::Init(int promotionIndex) {
    PromotionOfferUI::Init(promotionIndex);
    const auto promotion = Promotion();
    const auto offer = promotion ? CfgMgr::GetRecordById<Config::rmb_promotion>(promotion->param()) : nullptr;
    const auto ship = offer ? CfgMgr::GetRecordById<Config::ships>(offer->ship_id()) : nullptr;
    // Switched off before the check below, so that an offer without a ship cannot be bought.
    Btn->Get<Button>()->SetInteractable(false);
    if (!ship) {
        Log::Warning("The beginner's offer {} names a ship that the tables lack", promotionIndex);
        return;
    }
    ShipIcon->SetSprite(MenuMgr::Ins->GetShipSpr(ship->id() - 1));
    if (ship->id() == ShipWithOwnPictures) {
        if (ShipSpr2) {
            ShipIcon->SetSprite(ShipSpr2);
        }
        CardsIcon->SetSprite(CardsSpr2);
    }
    // Qualities count from 1 and the colours from 0. The clamp keeps `at` in range: quality 0
    // takes the first colour, one beyond the list the last.
    const int quality = std::clamp(ship->quality(), 1, static_cast<int>(GameConfig::ShipNameColors.size()));
    ShipName->UpdateValue(ship->name());
    ShipName->GetText()->SetColor(GameConfig::ShipNameColors.at(quality - 1));
    GoldNum->SetText(std::to_string(offer->gold_num()));
    HolidayDress::Undress(GetNode(), {"Bg2"});
    ProductId = ProductOfPromotion(offer->id());
    Start(IShowIapPrice(Cost, ProductId, {this, &Promotion4NewPlayer::EnableBtn}));
}

void Promotion4NewPlayer::EnableBtn() {
    const auto promotion = Promotion();
    // State "0" means not yet bought, and `BuyIapSucceess` sets "1". An empty price text also
    // keeps the button off.
    Btn->Get<Button>()->SetInteractable(promotion && promotion->state() == "0" && !Cost->GetText().empty());
}

void Promotion4NewPlayer::Buy() {
    if (!IsBuyable()) {
        return;
    }
    if (RefusesWithoutBilling()) {
        return;
    }
    MayBuy();
    // The overlay keeps a second tap from starting a second payment; the mediator lifts it.
    MenuMgr::Ins->ShowLoading(true);
    // The callback and the promotion index are set before the purchase starts, so that both are in
    // place when it reports success.
    IapMediater::Instance()->BuySuccessCallback = {this, &Promotion4NewPlayer::BuyIapSucceess};
    GameData::CurIapPromotionIndex = PromotionIndex();
    IapMediater::Instance()->BuyProductID(ProductId);
}

void Promotion4NewPlayer::BuyIapSucceess(Shared<Msg::ShopPromotion> newPromotion) {
    if (const auto promotion = Promotion()) {
        promotion->set_state("1");
    }
    MenuMgr::Ins->SetGem(GameData::MyPlayerInfo->gem, true);
    MenuMgr::Ins->AnimationGetGold(GoldIcon->GetNode(), false);
    Btn->Get<Button>()->SetInteractable(false);
    AfterPaidPurchase(newPromotion, LeaveAfter);
}
