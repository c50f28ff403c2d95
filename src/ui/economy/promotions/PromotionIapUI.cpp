/*
 * Shows a chest offer sold for money and carries its purchase through the store. `Init` reads the
 * offer, picks pictures by amount and arena, and starts the price request, whose callback unlocks
 * the button. `Buy` registers a success callback with the payment mediator, which later brings the
 * following promotion. The base class then removes the bought offer, so the chest's opening runs
 * on the menu instead of here.
 */
#include "ui/economy/promotions/PromotionIapUI.h"

#include "ui/economy/promotions/HolidayDress.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "rules/Chests.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/IapMediater.h"
#include "ui/economy/IapPrice.h"
#include "ui/economy/promotions/PromotionBoxDialog.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ChestLight.h"

REGISTER(PromotionIapUI);

namespace {

/// The chest that every money chest offer sells, at its own arena.
constexpr int SoldChest = 8;
constexpr int GemPacks = 1;

} // namespace

// A step must be strictly above the amount, and steps from the last picture's position on are
// ignored. With steps 100, 500, 1000 and 4 pictures, 300 gives position 1, 500 gives 2 and 5000
// gives 3. The final `max` keeps the result from going below 0.
int PromotionIapUI::PileOf(std::int64_t amount, const std::vector<std::int64_t>& steps, int pictures) {
    int pile = pictures - 1;
    for (int position = 0; position < std::ssize(steps); ++position) {
        if (position < pile && amount < steps.at(position)) {
            pile = position;
        }
    }
    return std::max(pile, 0);
}

// Depends on `arena`, so it is right only after `Init` has read the offer. A missing chest row or
// a lower value gives look 1.
int PromotionIapUI::Look() const {
    const auto chest = CfgMgr::GetRecordById<Config::chest>(SoldChest);
    return chest ? std::max(Rules::AtArena(chest->quality(), arena), 1) : 1;
}

int PromotionIapUI::Kind() const {
    const auto chest = CfgMgr::GetRecordById<Config::chest>(SoldChest);
    return CardResourceMgr::KindOf(chest ? chest->type() : 1);
}

void PromotionIapUI::Init(int promotionIndex) {
    PromotionOfferUI::Init(promotionIndex);
    const auto promotion = Promotion();
    const auto offer = promotion ? CfgMgr::GetRecordById<Config::rmb_promotion>(promotion->param()) : nullptr;
    // The button stays locked until the price arrives, and for good if the offer is missing.
    Btn->Get<Button>()->SetInteractable(false);
    if (!offer) {
        Log::Warning("The chest offer {} names an offer that the tables lack", promotionIndex);
        return;
    }
    arena = std::max(offer->arena(), 1);
    BoxName->UpdateParams({LanguagesTool::ConvertKey(fmt::format("league_lv{}", arena))});
    const int look = Look();
    BoxIcon->SetSprite(BoxSprs.at(std::clamp(look, 1, static_cast<int>(BoxSprs.size())) - 1));
    // The money chest glows one colour on from its look.
    Light->SetColor(ChestLight::ForLook(look + 1));

    std::vector<std::int64_t> goldSteps;
    for (const auto& row : CfgMgr::GetTable<Config::exchange_shop>()->records()) {
        goldSteps.push_back(row.gold());
    }
    GoldIcon->SetSprite(GoldSprs.at(PileOf(offer->gold_num(), goldSteps, std::ssize(GoldSprs))));
    GoldNum->SetText(std::to_string(offer->gold_num()));
    // Positions count every product, so that other kinds before the gem packs shift the picture.
    std::vector<std::int64_t> gemSteps;
    for (const auto& row : CfgMgr::GetTable<Config::iaps_shop>()->records()) {
        // No amount is below the smallest integer, so a row of another kind holds its position but
        // is never picked.
        gemSteps.push_back(row.iap_type() == GemPacks ? row.diamond_num() : std::numeric_limits<std::int64_t>::min());
    }
    DiamondIcon->SetSprite(DiamondSprs.at(PileOf(offer->diamond_num(), gemSteps, std::ssize(DiamondSprs))));
    DiamondNum->SetText(std::to_string(offer->diamond_num()));

    HolidayDress::Undress(GetNode(), {"Item1", "Item2", "Item3"});
    ProductId = ProductOfPromotion(offer->id());
    Start(IShowIapPrice(Cost, ProductId, {this, &PromotionIapUI::EnableBtn}));
}

// Runs when the price request reports back. An empty price text keeps the button locked, as does
// an offer that has left the list or whose state is not "0".
void PromotionIapUI::EnableBtn() {
    const auto promotion = Promotion();
    Btn->Get<Button>()->SetInteractable(promotion && promotion->state() == "0" && !Cost->GetText().empty());
}

void PromotionIapUI::ShowBoxDialog() {
    Audio::Play(SoundMgr::ButtonOn);
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("PromotionBoxPanel")) {
        const std::vector<std::string> waters{LanguagesTool::ConvertKey(fmt::format("league_lv{}", arena))};
        dialog->Get<PromotionBoxDialog>()->Init(arena, "[[promotion_iap_chest]]", waters, BoxIcon->GetSprite(),
                                                Light->GetColor());
    }
}

void PromotionIapUI::Buy() {
    // The silent test comes first, so that a refusal for lack of billing neither plays the
    // button's sound nor stops the carousel. `MayBuy` does both once the purchase goes ahead.
    if (!IsBuyable()) {
        return;
    }
    if (RefusesWithoutBilling()) {
        return;
    }
    MayBuy();
    CardResourceMgr::Ins->ClearCards();
    MenuMgr::Ins->ShowLoading(true);
    IapMediater::Instance()->BuySuccessCallback = {this, &PromotionIapUI::BuyIapSucceess};
    // `IsPaying` compares this index with its own, so it must be set before the payment starts. It
    // keeps this offer from ending while the payment runs.
    GameData::CurIapPromotionIndex = PromotionIndex();
    IapMediater::Instance()->BuyProductID(ProductId);
}

void PromotionIapUI::BuyIapSucceess(Shared<Msg::ShopPromotion> newPromotion) {
    // The menu shows the cards, since the steps after the purchase take this offer away.
    GameData::OpenBoxType = GameData::TOpenBoxType_Shop;
    MenuMgr::Ins->Start(MenuMgr::Ins->IRevealChest(Kind(), Look()));
    // The negative pause takes the offer away at once, without a slide.
    AfterPaidPurchase(newPromotion, -1);
}
