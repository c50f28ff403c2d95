#include "ui/menu/root/MenuMgr.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "data/Rewards.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/menu/hooks/EconomyScreens.h"
#include "ui/menu/main_panel/ChestSlotUI.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/widgets/ChestReveal.h"
#include "ui/widgets/MenuGuide.h"

namespace {

/// The daily task that counts opened chests.
constexpr int OpenChestsTask = 2;
/// The chest model of a battle chest, as `CardResourceMgr::LoadBoxObjs` takes it.
constexpr int BattleChestKind = 0;
/// Touches come back that long after the chest view has gone.
constexpr float TouchPauseSeconds = 0.2F;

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
               {this, [index](const Ref<Node>& dialog) { MenuHooks::Economy.InitChestDialog(dialog, index); }});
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
    const LoadingGuard loading;
    if (co_await MainClient::Ins->PickChest(index, openType) != Msg::PickChestA::Success) {
        co_return;
    }
    co_await CardResourceMgr::Ins->LoadBoxObjs(BattleChestKind, quality);
    co_await CardResourceMgr::Ins->LoadCardObjs();
    MenuHooks::Economy.CloseChestDialogQuietly();
    if (MenuGuide::IsAt(MenuGuide::OpenChest)) {
        MenuGuide::NextStep(nullptr, 1);
    }
    ShowOpenBoxPanel();
    GameData::UpdateTaskProgress(OpenChestsTask, 1);
}

void MenuMgr::ChangeBoxState(int index, int state) {
    if (MainSceneMgr::Ins) {
        MainSceneMgr::Ins->SetBoxUiByState(index - 1, state);
    }
}

Task<> MenuMgr::ILoadChestView(int boxKind, int quality) {
    if (!Rewards::Cards.empty()) {
        const LoadingGuard loading;
        co_await CardResourceMgr::Ins->LoadBoxObjs(boxKind, quality);
        co_await CardResourceMgr::Ins->LoadCardObjs();
    }
}

Task<> MenuMgr::IRevealChest(int boxKind, int quality) {
    co_await ILoadChestView(boxKind, quality);
    ShowOpenBoxPanel();
    co_await Until([this] { return !revealing; });
}

void MenuMgr::ShowOpenBoxPanel() {
    SetGem(GameData::MyPlayerInfo->gem, true);
    SetGold(GameData::MyPlayerInfo->gold, true);
    if (Rewards::Cards.empty()) {
        // Nothing to turn over: the opening ends as the view would have ended it.
        GiveBackOpener();
        return;
    }
    revealing = true;
    CanTouchC.Stop();
    CaptainActionC.Stop();
    UICamera->GetNode()->SetActive(false);
    MainCamPanel->SetActive(false);
    ShipsDetailCamPanel->SetActive(false);
    OpenBoxCamPanel->SetActive(true);
    SetSomethingVisible(true);
    Audio::PauseMusic();
    MainViewChanged.Raise(false);
    // Last, since showing the view starts it, and a view with nothing to stage leaves again at once.
    OpenBoxCanvas->SetActive(true);
}

void MenuMgr::HideOpenBoxPanel() {
    revealing = false;
    Audio::ResumeMusic();
    CanTouchC.Stop();
    CanTouchC = Start(ITouchAgain());
    ShowLoading(true);
    RandomPlayCaptainAnim(false);
    OpenBoxCanvas->SetActive(false);
    const bool isShipsDetail = OpenScreens::Exists(Screens::ShipsDetail);
    // The ship's details keep their own camera once the chest is put away.
    (isShipsDetail ? ShipsDetailCamPanel : MainCamPanel)->SetActive(true);
    OpenBoxCamPanel->SetActive(false);
    UICamera->GetNode()->SetActive(true);
    MainViewChanged.Raise(!isShipsDetail);
    GiveBackOpener();
}

Task<> MenuMgr::ITouchAgain() {
    co_await Seconds(TouchPauseSeconds);
    CanTouch = true;
    ShowLoading(false);
}

void MenuMgr::GiveBackOpener() {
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
            MenuHooks::Economy.InitVipClaim(dialog);
        }
    }
}
