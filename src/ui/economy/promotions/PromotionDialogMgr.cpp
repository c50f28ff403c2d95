/*
 * Shows a single offer in a popup, either a token pack or a shop promotion, chosen by `type` and
 * made under `ContentBg`. If neither can be made, the dialog logs a warning and closes itself. On
 * its way out it brings the main panel up to date and lets the menu's chain of pop-ups move on.
 */
#include "ui/economy/promotions/PromotionDialogMgr.h"

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/layout/Arranger.h"
#include "ui/economy/promotions/HolidayDress.h"
#include "ui/economy/promotions/OfferTemplates.h"
#include "ui/economy/promotions/PromotionDiamondUI.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(PromotionDialogMgr);

void PromotionDialogMgr::OnCreate() {
    Ins = this;
    HolidayDress::Put(ContentBg, "holiday_promotion_bg");
    HolidayDress::Put(GetNode()->Find("Bg"), "holiday_promotion_dialog_bg");
}

void PromotionDialogMgr::Init(int type, int index) {
    // The promotion may be missing: only a shop promotion needs it here, while a token pack is
    // filled from the index alone.
    const auto promotion = GameData::ShopPromotionList.ValueOr(index);
    Ref<Node> offer;
    if (type == TokenPack && PromotionDiamond) {
        offer = PromotionDiamond->Instantiate(ContentBg);
        offer->Get<PromotionDiamondUI>()->Init(index);
    } else if (type == ShopPromotion && promotion) {
        offer = OfferTemplates{PromotionChest, PromotionParts, PromotionCaptain, PromotionIap, PromotionNewParts}.Make(
            *promotion, ContentBg);
    }
    if (offer) {
        FitInside(offer);
    } else {
        Log::Warning("The promotion popup has nothing to show for {} of kind {}", index, type);
        CloseAnim("");
    }
}

// The shop's carousel keeps room beside an offer for its arrows, which this dialog does not have.
void PromotionDialogMgr::FitInside(const Ref<Node>& offer) {
    constexpr float Margin = 40;
    if (const Ref<Arranger> row = offer->Get<Arranger>()) {
        // The padding is read first and written back whole, so that only the left and right sides
        // change. An offer without an `Arranger` is left as it is.
        Edges padding = row->Padding();
        padding.Low.x = Margin;
        padding.High.x = Margin;
        row->SetPadding(padding);
    }
}

void PromotionDialogMgr::OnDestroy() {
    // While the scene is being left, neither the main panel nor the chain is touched.
    if (!NeedCheck || Scenes::IsLeaving()) {
        return;
    }
    if (MainSceneMgr::Ins && MainSceneMgr::Ins->GetNode()->ActiveInScene()) {
        MainSceneMgr::Ins->CheckCanLvUp();
        MainSceneMgr::Ins->CheckGuide2();
        MainSceneMgr::Ins->RefreshPromotion();
    }
    // Left for the shop, the pop-ups wait at this step until the main panel is back.
    if (MenuMgr::Ins && MenuMgr::Ins->IsChainAt(TPopWindowsType::PromotionDialog)) {
        // Reached only if the chain stands at this dialog's step, so a popup opened outside the
        // chain does not skip another step.
        MenuMgr::Ins->AdvanceChain();
    }
}
