/*
 * Connects the menu's hooks to the dialogs and the shop, so that the menu can open them through
 * MenuHooks::Economy. FillEconomyHooks stores a lambda in each hook it fills; when called, a
 * lambda finds the component on the node it is given and passes the arguments on. The lambdas
 * capture nothing, so they keep no dialog alive, and the hooks have to be filled before the menu
 * calls them.
 */
#include "ui/economy/EconomyHooks.h"

#include "ui/economy/chests/OpenBoxDialogMgr.h"
#include "ui/economy/holiday/HolidayPromotionDialogMgr.h"
#include "ui/economy/pass/BpBoxDialogMgr.h"
#include "ui/economy/pass/BpDesDialogMgr.h"
#include "ui/economy/promotions/PromotionDialogMgr.h"
#include "ui/economy/shop/DailyPartsDialogMgr.h"
#include "ui/economy/shop/ShopSceneMgr.h"
#include "ui/economy/vip/VipDialogMgr.h"
#include "ui/menu/hooks/EconomyScreens.h"

// The menu opens the shop at these panels by their index.
static_assert(static_cast<int>(GoldTab) == ShopSceneMgr::Gold);
static_assert(static_cast<int>(DiamondTab) == ShopSceneMgr::Diamonds);
static_assert(static_cast<int>(TokenTab) == ShopSceneMgr::Tokens);

namespace {

void FillChestHooks(EconomyScreens& hooks) {
    hooks.InitChestDialog.Fill(
        [](const Ref<Node>& dialog, int index) { dialog->Get<OpenBoxDialogMgr>()->Init(index); });
    hooks.InitChestContents.Fill([](const Ref<Node>& dialog, int chestId, const Shared<Sprite>& picture) {
        dialog->Get<BpBoxDialogMgr>()->Init(chestId, picture);
    });
    hooks.CloseChestDialogQuietly.Fill([] {
        // The hook takes no dialog, so it goes through Ins and does nothing when no chest dialog
        // is open.
        if (OpenBoxDialogMgr::Ins) {
            OpenBoxDialogMgr::Ins->CloseWithoutSound();
        }
    });
}

void FillVipHooks(EconomyScreens& hooks) {
    hooks.InitVipClaim.Fill(
        [](const Ref<Node>& dialog) { dialog->Get<VipDialogMgr>()->Init(VipDialogMgr::ClaimView); });
    // ShopView() is called inside the lambda, so the view is worked out at each opening and not
    // once when the hooks are filled.
    hooks.InitVipShop.Fill(
        [](const Ref<Node>& dialog) { dialog->Get<VipDialogMgr>()->Init(VipDialogMgr::ShopView()); });
}

// Whatever is not a TokenPack counts as a shop promotion, so a new kind would land there without a
// compile error.
int PromotionType(PromotionKind kind) {
    return kind == PromotionKind::TokenPack ? PromotionDialogMgr::TokenPack : PromotionDialogMgr::ShopPromotion;
}

} // namespace

void FillEconomyHooks() {
    EconomyScreens& hooks = MenuHooks::Economy;
    FillChestHooks(hooks);
    FillVipHooks(hooks);
    hooks.InitDailyParts.Fill(
        [](const Ref<Node>& dialog, int shipId) { dialog->Get<DailyPartsDialogMgr>()->Init(shipId); });
    hooks.InitSkinDes.Fill([](const Ref<Node>& dialog, int skinId) { dialog->Get<BpDesDialogMgr>()->Init(skinId); });
    // Gives back the shop component, the type that ScrollShop takes, so a caller can keep it for
    // later scrolling without another lookup on the panel.
    hooks.InitShop.Fill([](const Ref<Node>& panel, int index) {
        const Ref<ShopSceneMgr> shop = panel->Get<ShopSceneMgr>();
        shop->SetIndex(index);
        return shop;
    });
    hooks.ScrollShop.Fill([](const Ref<ShopSceneMgr>& shop, int index) { shop->ChangeToIndex(index); });
    hooks.InitPromotion.Fill([](const Ref<Node>& dialog, PromotionKind kind, int index) {
        dialog->Get<PromotionDialogMgr>()->Init(PromotionType(kind), index);
    });
    hooks.InitHolidayPromotion.Fill(
        [](const Ref<Node>& dialog, int id) { dialog->Get<HolidayPromotionDialogMgr>()->Init(id); });
}
