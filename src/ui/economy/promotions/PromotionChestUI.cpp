/*
 * Joins a chest row with its sale row to show the chest's name, look and price, and sells it
 * through `Paid`. `ChestId`, `Price` and `IsForGold` are set by `Init` and used by the purchase,
 * so `Init` has to come first. On success the menu reveals the cards, and the base class goes on
 * from the stored answer.
 */
#include "ui/economy/promotions/PromotionChestUI.h"
#include "ui/economy/promotions/HolidayDress.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "rules/Chests.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ChestLight.h"
#include "ui/widgets/PaidAction.h"

REGISTER(PromotionChestUI);

namespace {

constexpr int ForGold = 1;
/// Chest promotions are named by their id less this.
constexpr int FirstNamedPromotion = 12;
/// The chest, bought for gold, whose offer has pictures of its own.
constexpr int ChestWithOwnPictures = 14;
constexpr int ShopPurchaseTask = 7;

// Searches by the chest sold, not by the row's own id. The first match wins, and the result is
// null if the chest has no sale row; otherwise it points into the table.
const Config::chest_promotion::Record* SaleOf(int chestId) {
    for (const auto& row : CfgMgr::GetTable<Config::chest_promotion>()->records()) {
        if (row.chest_id() == chestId) {
            return &row;
        }
    }
    return nullptr;
}

// The look is at least 1, even where the rule gives less for this arena.
int LookAt(const Config::chest::Record& chest, int arena) {
    return std::max(Rules::AtArena(chest.quality(), arena), 1);
}

} // namespace

void PromotionChestUI::Init(int promotionIndex) {
    PromotionOfferUI::Init(promotionIndex);
    const auto promotion = Promotion();
    ChestId = promotion ? promotion->param() : 0;
    const auto chest = CfgMgr::GetRecordById<Config::chest>(ChestId);
    const auto* sale = SaleOf(ChestId);
    if (!chest || !sale) {
        Log::Warning("Chest promotion {} names chest {}, which the tables lack", promotionIndex, ChestId);
        Btn->Get<Button>()->SetInteractable(false);
        return;
    }
    const int arena = GameData::MyArenaLv();
    // Chest 14 takes the key `promotion_chest2`, since 14 - 12 = 2. Arena 0 is named as
    // `league_lv1`.
    Name->Show(fmt::format("[[promotion_chest{}]]", ChestId - FirstNamedPromotion),
               {LanguagesTool::ConvertKey(fmt::format("league_lv{}", std::max(arena, 1)))});
    ShowChest(chest->type(), LookAt(*chest, arena));
    HolidayDress::Undress(GetNode(), {"Bg2"});
    // Any cost type other than 1 is charged as gems.
    IsForGold = sale->cost_type() == ForGold;
    Price = sale->cost();
    Cost->SetText(std::to_string(Price));
    // Only gold changes the icon; a price in gems keeps the picture the template came with.
    if (IsForGold) {
        CostIcon->SetSprite(GoldSpr);
    }
    Btn->Get<Button>()->SetInteractable(promotion->state() == "0");
}

void PromotionChestUI::ShowChest(int chestType, int look) {
    Light->SetColor(ChestLight::ForChest(chestType, look));
    // This chest ignores the look for its pictures, but its glow has already been coloured by it.
    if (ChestId == ChestWithOwnPictures) {
        Icon->SetSprite(ShipSpr2);
        CardItem->SetSprite(CardSpr2);
        CardNum->SetSprite(NumSpr2);
        return;
    }
    // There are chest pictures for looks 1 to 4 here, so a look of 6 shows `chests/chest4`.
    Icon->SetSprite(Sprite::Get(fmt::format("chests/chest{}", std::clamp(look, 1, 4))));
}

void PromotionChestUI::Buy() {
    if (!MayBuy()) {
        return;
    }
    CardResourceMgr::Ins->ClearCards();
    Paid->Run({.Cost = {IsForGold ? Currency::Gold : Currency::Gems, Price},
               .Send = [this] { return IBuy(); },
               .OnSuccess = {this, &PromotionChestUI::OnBought},
               .ShowsRefusal = false});
}

Task<PaidOutcome> PromotionChestUI::IBuy() {
    // The flag covers exactly the wait for the answer, and is lifted whether the purchase
    // succeeded or not.
    isBuying = true;
    answer = co_await MainClient::Ins->BuyPrmotion(PromotionIndex(), Msg::MT_Err);
    isBuying = false;
    co_return PaidOutcome::Of(answer.rlt(), Msg::BuyPromotionA::Success);
}

void PromotionChestUI::OnBought() {
    const auto chest = CfgMgr::GetRecordById<Config::chest>(ChestId);
    // If the chest row is not found, look 1 and type 1 stand in, so that the bought cards are
    // still revealed.
    const int look = chest ? LookAt(*chest, GameData::GetArenaLvByScore(GameData::MyPlayerInfo->bestScore)) : 1;
    GameData::OpenBoxType = GameData::TOpenBoxType_Shop;
    GameData::UpdateTaskProgress(ShopPurchaseTask, 1);
    // The menu shows the cards, since the steps after the purchase take this offer away.
    MenuMgr::Ins->Start(MenuMgr::Ins->IRevealChest(CardResourceMgr::KindOf(chest ? chest->type() : 1), look));
    AfterPurchase(answer);
}
