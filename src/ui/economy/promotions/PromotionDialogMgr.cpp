#include "ui/economy/promotions/PromotionDialogMgr.h"

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "ui/economy/promotions/PromotionOfferUI.h"
#include "ui/menu/main_panel/MainSceneMgr.h"

REGISTER(PromotionDialogMgr);

void PromotionDialogMgr::OnCreate() {
    Ins = this;
}

void PromotionDialogMgr::Init(int type, int index) {
    const auto promotion = GameData::ShopPromotionList.ValueOr(index);
    if (type != ShopPromotion || !promotion || promotion->promotiontype() != Msg::PT_Chest) {
        Log::Warning("The promotion popup has no offer of kind {} for promotion {}", type, index);
        CloseAnim("");
        return;
    }
    PromotionChest->Instantiate<PromotionOfferUI>(ContentBg)->Init(index);
}

void PromotionDialogMgr::OnDestroy() {
    if (MainSceneMgr::Ins && MainSceneMgr::Ins->GetNode()->ActiveInScene()) {
        MainSceneMgr::Ins->CheckCanLvUp();
        MainSceneMgr::Ins->RefreshPromotion();
    }
}
