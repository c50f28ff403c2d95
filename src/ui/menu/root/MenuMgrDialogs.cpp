/*
 * Opens the menu's dialogs in DialogPanel and stands them below the top bar. ShowDialog loads and
 * places one within the call, while LoadDialog starts a coroutine and hands the placed dialog to a
 * handler. That handler travels through the shared member ShowDialogEnd, so it must be set just
 * before the coroutine starts. Some popups belong to a chain, and they have to report back to it
 * for the next one to get its turn.
 */
#include "ui/menu/root/MenuMgr.h"

#include "assets/Resources.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Rect.h"
#include "net/MainClient.h"
#include "platform/local/SystemPanel.h"
#include "platform/plugin/MorvanePlugin.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/common/notice/NotifyDialogMgr.h"
#include "ui/menu/hooks/EconomyScreens.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/profile/PlayerInfoSceneMgr.h"
#include "ui/menu/root/CloseWatch.h"
#include "ui/menu/root/DialogDrop.h"
#include "ui/menu/root/LeftMenuMgr.h"
#include "ui/menu/settings/AndroidPremissionDialogMgr.h"

namespace {

constexpr size_t ChestSlots = 4;

} // namespace

// The result is null when the dialog could not be placed, so a caller that goes on to fill the
// dialog has to test it first.
Ref<Node> MenuMgr::ShowDialog(std::string_view name) {
    const std::string path = Screens::PathOf(name);
    const Ref<Node> dialog = Place(Resources::Load(path), path, DialogPanel);
    if (dialog) {
        PlaceBelowTopBar(dialog);
    }
    return dialog;
}

Task<> MenuMgr::IShowDialog(std::string name) {
    // Copied before the first await, because ShowDialogEnd is shared: a second LoadDialog during
    // this load would replace it, and this dialog would then be handed to the wrong handler.
    const LoadHandler onLoaded = ShowDialogEnd;
    const LoadingGuard loading;
    const std::string path = Screens::PathOf(name);
    if (const Ref<Node> dialog = Place(co_await Resources::LoadAsync(path), path, DialogPanel)) {
        PlaceBelowTopBar(dialog);
        onLoaded(dialog);
        // The loading guard lives until the coroutine ends, so it is held for one more frame after
        // the dialog has been placed and filled.
        co_await NextFrame();
    }
}

// The name is turned into a string of its own, since the coroutine can outlive the text that the
// view points to.
void MenuMgr::LoadDialog(std::string_view name, LoadHandler onLoaded) {
    ShowDialogEnd = std::move(onLoaded);
    Start(IShowDialog(std::string(name)));
}

Ref<PromptDialogMgr> MenuMgr::ShowPromptDialog(std::string_view content, int btnNum) {
    const Ref<PromptDialogMgr> prompt = PromptDialogMgr::Create(DialogPanel, content, btnNum);
    PlaceBelowTopBar(prompt->GetNode());
    return prompt;
}

// A dialog stands in the middle of the room below the top bar, and one opened over another a fixed drop below that
// one's top, so that the title of the one behind stays in view above it, once it is filled.
void MenuMgr::PlaceBelowTopBar(const Ref<Node>& dialog) {
    // While the top bar is hidden no room is kept for it, and the dialog gets an offset of 0.
    DialogDrop::Stand(dialog, TopPanel->ActiveInScene() ? DialogDrop::TopBar : 0);
}

void MenuMgr::PlacePlatformPage(const Ref<Node>& page) {
    DialogDrop::Stand(page, TopPanel->ActiveInScene() ? DialogDrop::TopBar : 0, DialogPanel, SystemPanel::Frame);
    // The platform fills its page before showing it, and a player may answer it in the same frame.
    if (const Ref<DialogDrop> drop = page->Get<DialogDrop>()) {
        // The page has to be a direct child of the node that carries the SystemPanel, as the page
        // view is fetched from there.
        drop->LetGiveWay(page->Parent()->Get<SystemPanel>()->PageViewOf());
        drop->PlaceNow();
    }
}

void MenuMgr::ShowTips(std::string_view tips, std::vector<std::string> pms) {
    TextTipsMgr::Create(MainCanvas, tips, std::move(pms));
}

void MenuMgr::ShowLoading(bool isShow) {
    Loading->Show(isShow);
}

// Prompts are told apart by their PromptDialogMgr component and stay open, so a jump to the shop
// does not wipe out a message the player has yet to answer.
void MenuMgr::ClearDialog() {
    for (const Ref<Node>& dialog : DialogPanel->Children()) {
        if (!dialog->Get<PromptDialogMgr>()) {
            dialog->Destroy();
        }
    }
}

bool MenuMgr::NeedShowTop() const {
    constexpr std::array WithoutTopBar{Screens::TeamBattle, Screens::BattleReady, Screens::Adventure,
                                       Screens::BossBattle};
    return std::ranges::none_of(WithoutTopBar, OpenScreens::Exists);
}

// A refused press makes no sound and leaves ShowDialogEnd untouched, so a dialog that is still on
// its way keeps its handler.
void MenuMgr::OpenFromBar(std::string_view name, LoadHandler onLoaded) {
    if (CanOpenFromBar()) {
        Audio::Play(SoundMgr::ButtonOn);
        LoadDialog(name, std::move(onLoaded));
    }
}

// Loading is lowered so that the player can answer the explanation, and raised again before goOn
// takes over. The lambda keeps its own copy of goOn because the answer comes after this method has
// returned.
void MenuMgr::ExplainAdvertPermissions(const std::string& text, const Ref<Node>&, Callback<> goOn) {
    ShowLoading(false);
    const Ref<AndroidPremissionDialogMgr> explanation =
        AndroidPremissionDialogMgr::Create(DialogPanel, text, {this, [this, goOn] {
                                                                   ShowLoading(true);
                                                                   goOn();
                                                               }});
    PlaceBelowTopBar(explanation->GetNode());
}

void MenuMgr::ChangeToAchievement() {
    OpenFromBar("AchievementPanel");
}

void MenuMgr::ShowChat() {
    OpenFromBar("ChatDialog");
}

void MenuMgr::ShowMail() {
    OpenFromBar("MailPanel");
}

void MenuMgr::ShowRename() {
    OpenFromBar("PlayerInfoPanel",
                {this, [](const Ref<Node>& dialog) { dialog->Get<PlayerInfoSceneMgr>()->Init(nullptr); }});
}

void MenuMgr::ShowSetting() {
    OpenFromBar("SettingPanel");
}

void MenuMgr::ShowUnlockItem() {
    OpenFromBar("UnlockItemPanel");
}

void MenuMgr::ShowSign() {
    if (CanOpenFromBar()) {
        LoadDialog(Screens::Sign);
    }
}

void MenuMgr::ShowShare() {
    if (CanOpenFromBar()) {
        Audio::Play(SoundMgr::ButtonOn);
        RotateShipPanel->SetActive(true);
    }
}

void MenuMgr::ShowLeftMenu() {
    if (!CanOpenFromBar()) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    if (LMM->IsShow()) {
        LMM->Hide();
    } else {
        LMM->Show();
    }
}

void MenuMgr::ShowChannelSign() {
    Audio::Play(SoundMgr::ButtonOn);
    LoadDialog("YiriChannelSignDialog");
}

void MenuMgr::ShowDailyParts(int shipId) {
    if (const Ref<Node> dialog = ShowDialog("DailyPartsDialog")) {
        MenuHooks::Economy.InitDailyParts(dialog, shipId);
    }
}

void MenuMgr::ShowGift() {
    // A chest opened from the gifts leaves OpenBoxType at Gift, which lets this panel come back
    // while touches are still paused after the chest view.
    if (CanTouch || GameData::OpenBoxType == GameData::TOpenBoxType_Gift) {
        LoadDialog("GiftsPanel");
    }
}

void MenuMgr::ShowTask() {
    if (CanTouch || GameData::OpenBoxType == GameData::TOpenBoxType_Task) {
        // IShowTask calls IShowDialog without going through LoadDialog, so a handler left over
        // from an earlier dialog would otherwise be run on the tasks.
        ShowDialogEnd = {};
        Start(IShowTask());
    }
}

Task<> MenuMgr::IShowTask() {
    // The tasks are fetched only when they are due; the dialog draws what the answer stored.
    if (GameData::TaskRefreshTime <= DateTime::Now()) {
        // This guard ends with the braces, before IShowDialog takes its own.
        const LoadingGuard loading;
        co_await MainClient::Ins->RefreshTask();
    }
    co_await IShowDialog(std::string(Screens::Tasks));
}

void MenuMgr::ShowChooseBattleMode() {
    if (!CanTouch) {
        return;
    }
    // The prompt only warns and then leads on, so its absence must not keep a player from battle.
    if (GameData::BattleChests.size() < ChestSlots || !ShowDialog("BoxFullPrompt")) {
        // With three chests the size test alone leads here and no prompt is tried. With four, this
        // runs only if the prompt could not be placed.
        ShowDialog(Screens::ChooseBattleMode);
    }
}

void MenuMgr::ShowSubscribeDialog() {
    ShowDialog("SubscribeDialog");
}

void MenuMgr::ShowIosSp() {
    Audio::Play(SoundMgr::ButtonOn);
    ShowDialog("IosSpDialog");
}

void MenuMgr::ShowAndroidSp() {
    Audio::Play(SoundMgr::ButtonOn);
    ShowDialog("AndroidSpDialog");
}

void MenuMgr::ShowNewSeasonDialog() {
    if (GameData::SeasonChangeInfo) {
        // The turn has already set the player's new trophies, and with them perhaps another league.
        SetScore(GameData::MyPlayerInfo->score, false);
        if (MainSceneMgr::Ins) {
            MainSceneMgr::Ins->ShowLeague();
        }
    }
    // Without a season change a null dialog is passed on, so the chain is told about this step in
    // either case.
    AdvanceChainAfter(GameData::SeasonChangeInfo ? ShowDialog("NewSeasonDialog") : nullptr, TPopWindowsType::NewSeason);
}

// As this is asked again and again, the test for an open reward dialog keeps a second one from
// being stacked on the first.
void MenuMgr::ShowWeekRankReward() {
    if (OpenScreens::Exists(Screens::MenuGuide) || GameData::WeeklyRankRewards.empty() ||
        OpenScreens::Exists(Screens::WeekRankReward)) {
        return;
    }
    // The main panel asks every frame, which would flood the log with warnings.
    if (!Templates::Exists(Screens::PathOf(Screens::WeekRankReward))) {
        return;
    }
    // The list is read anew when the dialog closes: if a reward is left, the method runs again for
    // it, and only an empty list moves the chain on.
    CloseWatch::Add(ShowDialog(Screens::WeekRankReward), {this, [this] {
                                                              if (GameData::WeeklyRankRewards.empty()) {
                                                                  AdvanceChainFrom(TPopWindowsType::WeeklyRankRewards);
                                                              } else {
                                                                  ShowWeekRankReward();
                                                              }
                                                          }});
}

void MenuMgr::CheckShowNotifyDialog() {
    if (MorvanePlugin::Instance()->GameNotices.empty() || NotifyDialogMgr::Ins) {
        return;
    }
    NotifyDialogMgr::Create(DialogPanel, NotifyDialogMgr::GameNotices,
                            {this, [this] {
                                 // Notices may have been seen while the dialog was open, so the
                                 // dot is worked out again on closing.
                                 CheckNoticeDot();
                                 AdvanceChainFrom(TPopWindowsType::NotifyDialog);
                             }});
    // Ins is tested again because creating the dialog may have left none to place.
    if (NotifyDialogMgr::Ins) {
        PlaceBelowTopBar(NotifyDialogMgr::Ins->GetNode());
    }
}
