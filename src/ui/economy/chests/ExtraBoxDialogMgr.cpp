/*
 * Shows the chest in GameData::ExtraChest with the price of its whole time, and sends the player's
 * choice to the server through IOpenBox. Taking it leads to the reveal and then closes the dialog;
 * giving it up just closes it. Other results leave the dialog open for another try.
 */
#include "ui/economy/chests/ExtraBoxDialogMgr.h"

#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "rules/Chests.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/economy/chests/BattleChestView.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(ExtraBoxDialogMgr);

namespace {

constexpr int OpenChestsTask = 2;

// Also called from OnDestroy, when the menu or its camera may be gone.
void ShowPreview(bool shown) {
    if (MenuMgr::Ins && MenuMgr::Ins->PCam) {
        MenuMgr::Ins->PCam->GetNode()->SetActive(shown);
    }
}

} // namespace

void ExtraBoxDialogMgr::OnCreate() {
    ShowPreview(true);
    CanClose = false;
    if (const Shared<MyChest> chest = GameData::ExtraChest) {
        NeedDiamond->SetText(std::to_string(Rules::GemsToFinish(chest->OpenNeed)));
        Chest->Show(*chest);
    }
}

void ExtraBoxDialogMgr::OnDestroy() {
    ShowPreview(false);
}

void ExtraBoxDialogMgr::Btn1Onclick() {
    if (!Animationing) {
        Audio::Play(SoundMgr::ButtonOff);
        Start(IOpenBox(false));
    }
}

void ExtraBoxDialogMgr::Btn2Onclick() {
    if (Animationing) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    // The price is read back from the label, so the label must hold a plain number.
    if (MenuMgr::Ins->CheckDiamondEnough(std::stoi(NeedDiamond->GetText()))) {
        Start(IOpenBox(true));
    }
}

Task<> ExtraBoxDialogMgr::IOpenBox(bool pick) {
    const Shared<MyChest> chest = GameData::ExtraChest;
    if (!chest) {
        co_return;
    }
    GameData::OpenBoxType = GameData::TOpenBoxType_Menu;
    CardResourceMgr::Ins->ClearCards();
    // Copied before the wait, so the reveal uses the quality that was shown even if the record
    // changes meanwhile.
    const int quality = chest->Quality;
    {
        // The inner scope ends the guard before the reveal, so it covers the request alone.
        const LoadingGuard loading;
        const auto result = co_await MainClient::Ins->PickExtraChest(pick);
        // The check below then ends the task, since giving up is not Success.
        if (result == Msg::PickExtraChestA::Err_GiveUp) {
            CloseAnim("");
        }
        if (result != Msg::PickExtraChestA::Success) {
            co_return;
        }
    }
    GameData::UpdateTaskProgress(OpenChestsTask, 1);
    GetNode()->SetActive(true);
    co_await MenuMgr::Ins->IRevealChest(CardResourceMgr::TreasureChest, quality);
    CloseAnim("");
}

void ExtraBoxDialogMgr::Close() {
    ShowPreview(false);
    CloseAnim();
}
