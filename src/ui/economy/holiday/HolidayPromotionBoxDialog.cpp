#include "ui/economy/holiday/HolidayPromotionBoxDialog.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "ui/economy/holiday/HolidayPromotionPanelUI.h"
#include "ui/widgets/ChestContentsView.h"

REGISTER(HolidayPromotionBoxDialog);

void HolidayPromotionBoxDialog::OnCreate() {
    Ins = this;
    if (HolidayPromotionPanelUI::Ins) {
        HolidayPromotionPanelUI::Ins->StopAutoAnim();
    }
}

void HolidayPromotionBoxDialog::Init(int chestId) {
    Contents->Show(chestId, GameData::MyArenaLv());
}

void HolidayPromotionBoxDialog::OnDestroy() {
    if (HolidayPromotionPanelUI::Ins) {
        HolidayPromotionPanelUI::Ins->ResumeAutoAnim();
    }
}
