/*
 * Shows the contents of a holiday chest with the picture and glow that fit its type and its look
 * at the player's arena. It stops the carousel's own stepping when created and resumes it when
 * destroyed; Init is called in between with the chest's id.
 */
#include "ui/economy/holiday/HolidayPromotionBoxDialog.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "ui/economy/holiday/HolidayPromotionPanelUI.h"
#include "ui/widgets/ChestLight.h"

REGISTER(HolidayPromotionBoxDialog);

namespace {

constexpr int PartsChest = 1;

} // namespace

void HolidayPromotionBoxDialog::OnCreate() {
    Ins = this;
    // It opens over the holiday dialog or the shop, which keep the chest camera as they need it.
    UsesChestCamera = false;
    if (HolidayPromotionPanelUI::Ins) {
        HolidayPromotionPanelUI::Ins->StopAutoAnim();
    }
}

void HolidayPromotionBoxDialog::Init(int chestId) {
    ShowContents(chestId);
    const auto chest = CfgMgr::GetRecordById<Config::chest>(chestId);
    if (!chest) {
        return;
    }
    // The look counts from 1 and the pictures from 0: look 3 takes the third picture, at index 2.
    // A look outside the list leaves the template's picture, yet still sets the glow.
    const int look = Entry(chest->quality(), GameData::MyArenaLv());
    const auto& pictures = chest->type() == PartsChest ? Sprs : Sprs2;
    if (look >= 1 && look <= std::ssize(pictures)) {
        BoxIcon->SetSprite(pictures.at(look - 1));
    } else {
        Log::Warning("The holiday chest {} has the look {}, which has no picture", chestId, look);
    }
    Light->SetColor(ChestLight::ForChest(chest->type(), look));
}

void HolidayPromotionBoxDialog::OnDestroy() {
    // The base class cleans up first; the carousel is resumed only if the panel still exists,
    // since the shop may be gone by now.
    ChestPreviewDialog::OnDestroy();
    if (HolidayPromotionPanelUI::Ins) {
        HolidayPromotionPanelUI::Ins->ResumeAutoAnim();
    }
}
