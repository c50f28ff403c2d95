/*
 * Holds the monthly card's logic for the screens that offer it: its terms, whether it is running,
 * its gift chest, the purchase and the reveal. Everything about the offer starts from one row of
 * the subscribe table, which leads to the store product and to the chest. Buy hands the order to
 * IapMediater with the caller's callback; RevealGift opens the chest through the menu.
 */
#include "ui/economy/vip/MonthlyCard.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "rules/Chests.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/economy/IapMediater.h"
#include "ui/economy/IapPrice.h"
#include "ui/economy/promotions/PromotionDialogMgr.h"
#include "ui/economy/shop/ShopSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ChestLight.h"

namespace MonthlyCard {
namespace {

constexpr int CardRow = 1;

// Null when either the terms or the chest they name is absent; callers fall back to defaults.
Row<Config::chest> GiftChest() {
    const auto terms = Terms();
    return terms ? CfgMgr::GetRecordById<Config::chest>(terms->gift_chest_id()) : nullptr;
}

} // namespace

Row<Config::subscribe> Terms() {
    return CfgMgr::GetRecordById<Config::subscribe>(CardRow);
}

bool IsActive() {
    return GameData::VipEndTime > DateTime::Now();
}

std::string ProductId() {
    const auto terms = Terms();
    const auto product = terms ? CfgMgr::GetRecordById<Config::iaps_shop>(terms->iaps_shop_id()) : nullptr;
    return product ? product->product_id() : "";
}

int ChestQuality() {
    const auto chest = GiftChest();
    // Never below 1, whatever the arena rule gives.
    return chest ? std::max(Rules::AtArena(chest->quality(), GameData::MyArenaLv()), 1) : 1;
}

void ShowChest(Image& box, Image& light, const std::vector<Shared<Sprite>>& sprites) {
    const int quality = ChestQuality();
    // Quality 1 is the first sprite, and a quality beyond the list takes the last: 5 with four
    // sprites uses index 3. The list must not be empty.
    box.SetSprite(sprites.at(std::clamp(quality, 1, static_cast<int>(sprites.size())) - 1));
    const auto chest = GiftChest();
    // The light gets the quality before it is limited to the number of sprites.
    light.SetColor(ChestLight::ForChest(chest ? chest->type() : 0, quality));
}

void Buy(Callback<Shared<Msg::ShopPromotion>> onDelivered) {
    if (RefusesWithoutBilling()) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    CardResourceMgr::Ins->ClearCards();
    MenuMgr::Ins->ShowLoading(true);
    IapMediater& mediator = *IapMediater::Instance();
    // The callback and the promotion index are set before the order starts, so that they are in
    // place whenever its result comes.
    mediator.BuySuccessCallback = std::move(onDelivered);
    GameData::CurIapPromotionIndex = GameData::VipPromotionIndex;
    mediator.BuyProductID(ProductId());
}

namespace {

/// Opens the gift chest in the view; the top bar then shows a day's gems and gold less, which the claim flies in.
Task<> IShowGift(int boxKind, int quality) {
    MenuMgr& menu = *MenuMgr::Ins;
    co_await menu.ILoadChestView(boxKind, quality);
    menu.ShowOpenBoxPanel();
    const auto terms = Terms();
    const MyPlayer& player = *GameData::MyPlayerInfo;
    // With 500 gems and 100 a day, the bar is set to 400; without terms nothing is taken off.
    menu.SetGem(player.gem - (terms ? terms->daily_gem() : 0), true);
    menu.SetGold(player.gold - (terms ? terms->daily_gold() : 0), true);
}

} // namespace

void RevealGift() {
    MenuMgr& menu = *MenuMgr::Ins;
    // Set first: a chest with nothing to show is put away at once, and its putting away opens the claim.
    menu.SetNeedShowVip(true);
    GameData::OpenBoxType = GameData::TOpenBoxType_Shop;
    const auto chest = GiftChest();
    // The menu runs this task, so destroying the promotion dialog below does not cut it short.
    menu.Start(IShowGift(CardResourceMgr::KindOf(chest ? chest->type() : 1), ChestQuality()));
    menu.SetIsVip(true);
    if (ShopSceneMgr::Ins) {
        ShopSceneMgr::Ins->RefreshParts();
    }
    if (PromotionDialogMgr::Ins) {
        PromotionDialogMgr::Ins->GetNode()->Destroy();
    }
}

} // namespace MonthlyCard
