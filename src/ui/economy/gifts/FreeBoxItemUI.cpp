/*
 * Draws the shop's free gift row from the player's giftProcess. Init sets the whole row, OnFrame
 * keeps the countdown running and brings out the button when it ends, and Receive opens the gift
 * dialog. That dialog finds the row through Ins, pauses OnFrame during a claim and calls Init
 * again after a successful one.
 */
#include "ui/economy/gifts/FreeBoxItemUI.h"

#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/Chests.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/gifts/FreeGifts.h"
#include "ui/economy/gifts/GiftBoxDialog.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ChestLight.h"

REGISTER(FreeBoxItemUI);

void FreeBoxItemUI::OnCreate() {
    Ins = this;
}

void FreeBoxItemUI::Init() {
    const int process = GameData::MyPlayerInfo->giftProcess;
    // Values outside 1 to 3 count as all taken, and the row then shows the last box: 2 shows box
    // 2, while 4 shows box 3 with the taken mark.
    const bool isTaken = process < 1 || process > FreeGifts::Boxes;
    const int box = isTaken ? FreeGifts::Boxes : process;
    if (const auto chest = CfgMgr::GetRecordById<Config::chest>(FreeGifts::ChestOf(box))) {
        const int look = Rules::AtArena(chest->quality(), GameData::MyArenaLv());
        Light->SetColor(ChestLight::ForChest(chest->type(), look));
    }
    Icon->SetSprite(Sprs.at(box - 1));
    Name->Show(fmt::format("[[free_chest{}]]", box), {""});
    RecievedIcon->SetActive(isTaken);
    const bool available = !isTaken && FreeGifts::CanTake(box);
    ShowAvailable(available);
    // The countdown fills the gap between the other two states, so just one of button, countdown
    // and taken mark shows.
    RefreshTime->GetNode()->SetActive(!isTaken && !available);
    RefreshTime->SetText(GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(FreeGifts::NextDue())));
    if (!GameConfig::IsSupportAd) {
        Btn->Find("Image")->SetActive(false);
    }
}

void FreeBoxItemUI::ShowAvailable(bool available) {
    Btn->SetActive(available);
    Dot->SetActive(available);
}

void FreeBoxItemUI::OnFrame() {
    if (StopRemaining || !GameData::MyPlayerInfo) {
        return;
    }
    const int process = GameData::MyPlayerInfo->giftProcess;
    if (process > FreeGifts::Boxes) {
        RefreshTime->SetText(GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(GameData::ShopRefreshTime)));
        return;
    }
    // The first box has no wait, so there is nothing to count down.
    if (process < 2) {
        return;
    }
    const int left = GameData::GetNowTimeSpanSec(FreeGifts::NextDue());
    RefreshTime->SetText(GameData::GetRemainingTime(left));
    // The countdown's own visibility makes this happen once: it is hidden below, and later frames
    // skip the change.
    if (left < 1 && RefreshTime->GetNode()->Active()) {
        ShowAvailable(true);
        RecievedIcon->SetActive(false);
        RefreshTime->GetNode()->SetActive(false);
    }
}

void FreeBoxItemUI::Receive() {
    Audio::Play(SoundMgr::ButtonOn);
    const int process = GameData::MyPlayerInfo->giftProcess;
    // When all are taken this falls back to box 3, for which CanTake is then false, so the dialog
    // opens just to show it.
    const int box = process >= 1 && process <= FreeGifts::Boxes ? process : FreeGifts::Boxes;
    MenuMgr::Ins->ShowDialog("GiftBoxPanel")->Get<GiftBoxDialog>()->Init(box, FreeGifts::CanTake(box));
}
