/*
 * Shows a single sale in a dialog of its own, built from the same kind of templates as the
 * carousel. OnCreate turns on the menu's PCam, Init makes the offer and dresses the dialog in the
 * sale's title and pictures, and OnDestroy puts the camera back and brings the main panel up to
 * date.
 */
#include "ui/economy/holiday/HolidayPromotionDialogMgr.h"

#include "assets/Asset.h"
#include "config/CfgMgr.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/holiday/HolidayOfferTemplates.h"
#include "ui/economy/shop/ShopSceneMgr.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/SaleTitle.h"

REGISTER(HolidayPromotionDialogMgr);

void HolidayPromotionDialogMgr::OnCreate() {
    Ins = this;
    if (MenuMgr::Ins && MenuMgr::Ins->PCam) {
        MenuMgr::Ins->PCam->GetNode()->SetActive(true);
    }
}

void HolidayPromotionDialogMgr::Init(int id) {
    const auto sale = CfgMgr::GetRecordById<Config::onsale>(id);
    const Ref<Node> offer = HolidayOfferTemplates{Item, FormatItems}.Make(id, ContentBg->GetNode());
    // A sale without a row or a template leaves an empty dialog, so it closes itself at once and
    // without a sound.
    if (!sale || !offer) {
        Log::Warning("The holiday dialog has nothing to show for {}", id);
        CloseAnim("");
        return;
    }
    ShowSaleTitle(*Title, *sale);
    if (Asset::Ins) {
        Asset::Ins->ChangeHolidaySprAndSize(ContentBg, sale->image_bg_name());
        Asset::Ins->SafeChangeHolidaySpr(BgBig, sale->image_dialog_bg_name(), false);
    }
}

void HolidayPromotionDialogMgr::Close(bool withSound) {
    if (Animationing) {
        return;
    }
    CloseAnim(withSound ? SoundMgr::ButtonOff : "");
}

void HolidayPromotionDialogMgr::OnDestroy() {
    // The camera stays on while the shop is open, because the dialog may lie over it; otherwise
    // this undoes OnCreate.
    if (MenuMgr::Ins && MenuMgr::Ins->PCam && !ShopSceneMgr::Ins) {
        MenuMgr::Ins->PCam->GetNode()->SetActive(false);
    }
    // These checks run only when the main panel is what the player comes back to, not when it is
    // hidden behind another scene.
    if (MainSceneMgr::Ins && MainSceneMgr::Ins->GetNode()->ActiveInScene()) {
        MainSceneMgr::Ins->CheckCanLvUp();
        MainSceneMgr::Ins->CheckGuide2();
        MainSceneMgr::Ins->RefreshPromotion();
    }
}
