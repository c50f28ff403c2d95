/*
 * Fills the promotion popup with one token pack from the tables and leads its button to the shop,
 * where the buying takes place. A pack missing from the tables leaves the view as it was.
 */
#include "ui/economy/promotions/PromotionDiamondUI.h"

#include "ui/economy/promotions/HolidayDress.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/TokenPacks.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/promotions/PromotionDialogMgr.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(PromotionDiamondUI);

void PromotionDiamondUI::Init(int id) {
    Rd = CfgMgr::GetRecordById<Config::token_shop>(id);
    if (!Rd) {
        Log::Warning("The token pack {} is missing from the tables", id);
        return;
    }
    // Pack ids count from 1 and pictures from 0: id 1 takes the first, and an id above the number
    // of pictures takes the last.
    Icon->SetSprite(Sprs.at(std::clamp(Rd->id(), 1, static_cast<int>(Sprs.size())) - 1));
    Num->SetText(std::to_string(Rd->num()));
    Label->UpdateValue(fmt::format("{}[[token]]", Rd->num()));
    ExtraNum->SetText(std::to_string(TokenPacks::BonusOf(*Rd, true)));
    ExtraLabel->UpdateValue("[[first_give]]");
    CostValue->SetText(Rd->price_rmb());
    HolidayDress::Undress(GetNode(), {"Bg2"});
}

void PromotionDiamondUI::GotoShop() {
    Audio::Play(SoundMgr::ButtonOn);
    if (PromotionDialogMgr::Ins) {
        // Set before the switch to the shop, so that the flag is already down when the popup
        // closes.
        PromotionDialogMgr::Ins->NeedCheck = false;
    }
    MenuMgr::Ins->ToTokenShop();
}
