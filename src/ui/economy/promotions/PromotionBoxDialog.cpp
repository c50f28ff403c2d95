/*
 * Shows the possible contents of a chest, reached by `Init` for a shop offer or by `VipInit` for
 * the monthly card. Both fill the contents first and then share one header routine. `IsVip`
 * records which way was taken, because closing the dialog depends on it.
 */
#include "ui/economy/promotions/PromotionBoxDialog.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/promotions/PromotionPanelUI.h"

REGISTER(PromotionBoxDialog);

namespace {

/// The chest that a chest offer for money sells.
constexpr int OfferChest = 8;
constexpr int MonthlyCard = 1;

} // namespace

void PromotionBoxDialog::OnCreate() {
    Ins = this;
}

void PromotionBoxDialog::OnDestroy() {
    ChestPreviewDialog::OnDestroy();
    Ins = nullptr;
    // Only `Init` stopped the carousel, so only a dialog opened by it starts the carousel again.
    if (!IsVip && PromotionPanelUI::Ins) {
        PromotionPanelUI::Ins->ResumeAutoAnim();
    }
}

void PromotionBoxDialog::Init(int arenaLevel, std::string_view name, std::vector<std::string> nameParams,
                              const Shared<Sprite>& box, Color light) {
    IsVip = false;
    if (PromotionPanelUI::Ins) {
        PromotionPanelUI::Ins->StopAutoAnim();
    }
    ShowContents(OfferChest, arenaLevel);
    ShowHeader(name, std::move(nameParams), box, light);
}

void PromotionBoxDialog::VipInit(const Shared<Sprite>& box, Color light, std::string_view name) {
    IsVip = true;
    const auto card = CfgMgr::GetRecordById<Config::subscribe>(MonthlyCard);
    ShowContents(card ? card->gift_chest_id() : 0, GameData::MyArenaLv());
    ShowHeader(name, {}, box, light);
}

void PromotionBoxDialog::ShowHeader(std::string_view name, std::vector<std::string> nameParams,
                                    const Shared<Sprite>& box, Color light) {
    TitleRibbon->SetActive(!name.empty());
    BoxName->Show(name, std::move(nameParams));
    // Without a picture the icon keeps the one it already has, while the glow is coloured either
    // way.
    if (box) {
        BoxIcon->SetSprite(box);
    }
    Light->SetColor(light);
}
