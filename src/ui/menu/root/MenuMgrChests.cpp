#include "ui/menu/root/MenuMgr.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "data/Rewards.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/economy/chests/OpenBoxDialogMgr.h"
#include "ui/economy/vip/VipDialogMgr.h"
#include "ui/menu/main_panel/ChestSlotUI.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/widgets/ChestReveal.h"
#include "ui/widgets/MenuGuide.h"

namespace {

/// The daily task that counts opened chests.
constexpr int OpenChestsTask = 2;

bool IsUnlockingNow(const MyChest& chest) {
    return chest.State == MyChest::Unlocking && chest.OpenTime > DateTime::Now();
}

/// Disabling a screen and enabling it again runs what it does whenever it is shown.
void Reshow(const Ref<Node>& screen) {
    if (screen) {
        screen->SetActive(false);
        screen->SetActive(true);
    }
}

} // namespace

void MenuMgr::ShowOpenBox(int index) {
    const Shared<MyChest> chest = GameData::BattleChests.ValueOr(index);
    if (!CanTouch || !chest) {
        return;
    }
    PCam->GetNode()->SetActive(true);
    const bool isOtherUnlocking = std::ranges::any_of(GameData::BattleChests, [&](const auto& entry) {
        return entry.first != index && IsUnlockingNow(*entry.second);
    });
    const bool offersQueue = isOtherUnlocking && chest->State != MyChest::Unlocking;
    LoadDialog(offersQueue ? Screens::OpenBoxLineUp : Screens::OpenBox,
               {this, [index](const Ref<Node>& dialog) { dialog->Get<OpenBoxDialogMgr>()->Init(index); }});
}

void MenuMgr::OpenBox(int index, int openType) {
    if (!CanTouch) {
        return;
    }
    if (MenuGuide::IsAt(MenuGuide::TouchChest3)) {
        MenuGuide::SendOverToServer();
        if (MainSceneMgr::Ins) {
            MainSceneMgr::Ins->NeedCheckGuide14 = true;
        }
    }
    Start(IOpenBox(index, openType));
}

Task<> MenuMgr::IOpenBox(int index, int openType) {
    const Shared<MyChest> chest = GameData::BattleChests.ValueOr(index);
    if (!chest) {
        co_return;
    }
    GameData::OpenBoxType = GameData::TOpenBoxType_Menu;
    CardResourceMgr::Ins->ClearCards();
    const int quality = chest->Quality;
    Ref<Node> origin = OpenBoxDialogMgr::Ins ? OpenBoxDialogMgr::Ins->GetNode() : nullptr;
    if (MainSceneMgr::Ins && index >= 1 && index <= std::ssize(MainSceneMgr::Ins->BoxList)) {
        origin = MainSceneMgr::Ins->BoxList.at(index - 1)->GetNode();
    }
    {
        const LoadingGuard loading;
        if (co_await MainClient::Ins->PickChest(index, openType) != Msg::PickChestA::Success) {
            co_return;
        }
    }
    if (OpenBoxDialogMgr::Ins) {
        OpenBoxDialogMgr::Ins->CloseWithoutSound();
    }
    if (MenuGuide::IsAt(MenuGuide::OpenChest)) {
        MenuGuide::NextStep(nullptr, 1);
    }
    GameData::UpdateTaskProgress(OpenChestsTask, 1);
    co_await IRevealChest(origin, quality);
}

void MenuMgr::ChangeBoxState(int index, int state) {
    if (MainSceneMgr::Ins) {
        MainSceneMgr::Ins->SetBoxUiByState(index - 1, state);
    }
}

Task<> MenuMgr::IRevealChest(Ref<Node> origin, int quality) {
    EnterOpenBoxView();
    if (!Rewards::Cards.empty()) {
        co_await ChestReveal::Open(DialogPanel, origin, quality, Rewards::Cards);
    }
    HideOpenBoxPanel();
}

void MenuMgr::ShowOpenBoxPanel() {
    Start(IRevealChest(nullptr, CardResourceMgr::Ins->BoxQuality));
}

void MenuMgr::EnterOpenBoxView() {
    revealing = true;
    SetGem(GameData::MyPlayerInfo->gem, true);
    SetGold(GameData::MyPlayerInfo->gold, true);
    CaptainActionC.Stop();
    Audio::PauseMusic();
}

void MenuMgr::HideOpenBoxPanel() {
    revealing = false;
    Audio::ResumeMusic();
    RandomPlayCaptainAnim(false);
    if (OpenScreens::Exists(Screens::ShipsDetail)) {
        // The ship's details keep their own camera once the chest is put away.
        ShipsDetailCamPanel->SetActive(true);
        MainCamPanel->SetActive(false);
    }
    const Ref<Node> main = MainSceneMgr::Ins ? MainSceneMgr::Ins->GetNode() : nullptr;
    switch (GameData::OpenBoxType) {
    case GameData::TOpenBoxType_League:
        GameData::OpenBoxType = GameData::TOpenBoxType_Menu;
        break;
    case GameData::TOpenBoxType_Shop:
        Reshow(OpenScreens::Exists(Screens::Shop) ? OpenScreens::Find(Screens::Shop) : main);
        break;
    case GameData::TOpenBoxType_Task:
        Reshow(main);
        Reshow(OpenScreens::Find(Screens::Tasks));
        break;
    case GameData::TOpenBoxType_Gift:
        break;
    case GameData::TOpenBoxType_Adventure:
        Reshow(OpenScreens::Find(Screens::Adventure));
        break;
    default:
        Reshow(main);
    }
    // A monthly card that has just been bought: its first day is claimed once its chest is put away.
    if (NeedShowVip) {
        if (const Ref<Node> dialog = ShowDialog("VipDialog")) {
            dialog->Get<VipDialogMgr>()->Init(VipDialogMgr::ClaimView);
        }
    }
}
