#include "ui/economy/promotions/PromotionBoxDialog.h"

#include "data/LanguagesTool.h"
#include "engine/scene/Register.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/promotions/PromotionIapUI.h"
#include "ui/economy/promotions/PromotionPanelUI.h"
#include "ui/widgets/ChestContentsView.h"

REGISTER(PromotionBoxDialog);

namespace {

constexpr int SoldChest = 8;

} // namespace

void PromotionBoxDialog::OnCreate() {
    Ins = this;
    if (PromotionPanelUI::Ins) {
        PromotionPanelUI::Ins->StopAutoAnim();
    }
}

void PromotionBoxDialog::Init(const PromotionIapUI& item) {
    BoxName->UpdateParams({LanguagesTool::ConvertKey(fmt::format("league_lv{}", item.Arena()))});
    Contents->Show(SoldChest, item.Arena());
}

void PromotionBoxDialog::OnDestroy() {
    if (PromotionPanelUI::Ins) {
        PromotionPanelUI::Ins->ResumeAutoAnim();
    }
}
