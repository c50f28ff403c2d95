/*
 * Brings up the menu scene and then runs its back key, its chain of pop-ups, the clan's daily
 * reset and the timer of the event matches. OnCreate publishes the instance and its services, and
 * OnStart instantiates the top bar, the left menu and the main panel, joins the signals and starts
 * the long-running tasks. OnFrame polls the clan day and the back key, while the tasks wait on the
 * server or the clock beside it. The chain moves only through SetCheckIndex, which tells the main
 * panel which step to run.
 */
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ChestReveal.h"

#include "assets/MainResourceMgr.h"
#include "assets/Resources.h"
#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "data/records/MyNotice.h"
#include "engine/audio/Audio.h"
#include "engine/core/maths/Random.h"
#include "engine/os/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/draw/Sprite.h"
#include "engine/ui/input/Pointers.h"
#include "net/MainClient.h"
#include "platform/adverts/ADMorvane.h"
#include "platform/local/SystemPanel.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/MenuServices.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/TopInfoMgr.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/CloseWatch.h"
#include "ui/menu/root/LeftMenuMgr.h"
#include "ui/menu/root/MenuMgrServices.h"
#include "ui/widgets/BubbleUI.h"
#include "ui/widgets/MenuGuide.h"

REGISTER(MenuMgr);

namespace {

/// Between two fetches of the event matches, should their times stay in the past.
constexpr float RetrySeconds = 5;

// Any volume but 0 counts as on, so a category at 0.4 goes to 0 and comes back at 1, not at 0.4.
float Toggled(std::string_view category) {
    return Audio::CategoryVolume(category) == 0 ? 1 : 0;
}

} // namespace

void MenuMgr::OnCreate() {
    GameData::BattleMode = GameConfig::BM_Normal;
    ShipResources::ClearAll();
    Pointers::MultiTouch = false;
    Ins = this;
    InstallMenuServices(*this);
    Random::Seed(DateTime::Now().Local().Millisecond);
    MainClient::Ins->OpFuncs.Set(this, &MenuMgr::OnMsgNotifyStartWaitingClanMatch);
    MainClient::Ins->OpFuncs.Set(this, &MenuMgr::OnMsgNotifyInviteJoinTeamBattleRoom);
    ChestReveal::EnterView = {this, &MenuMgr::ShowOpenBoxPanel};
}

void MenuMgr::OnStart() {
    CRM = Resources::Load("Scenes/MainSpr")->Instantiate<MainResourceMgr>();
    TopMgr = Resources::Load("Scenes/Top")->Instantiate<TopInfoMgr>(TopPanel);
    LMM = Resources::Load("Scenes/LeftMenu")->Instantiate<LeftMenuMgr>(LeftMenuPanel);
    // It waits inactive until LeftMenuMgr::Show, whose slide activates the node.
    LMM->GetNode()->SetActive(false);
    BindTopBar();
    FillCurrencies();
    JoinPresence();
    ADMorvane::ExplainPermissions.Join(this, &MenuMgr::ExplainAdvertPermissions);
    SystemPanel::Opened.Join(this, &MenuMgr::PlacePlatformPage);
    TextInput::Overflowed.Join(this, [this](int limit) { ShowTips("[[input_full]]", {std::to_string(limit)}); });

    // Its pop-ups start at once, and may write to the bar.
    Msm = Resources::Load("Scenes/MainPanel")->Instantiate<MainSceneMgr>(MainPanel);

    SetShip(GameData::MyPlayerInfo->nowShip);
    CheckUnlock();
    CheckMailDot();
    CheckFriendDot();
    Start(ICheck());
    Start(ICheckYiriNotice());
    Start(ICheckActiveMatch());
    StartCheckSubscribe();
}

void MenuMgr::JoinPresence() {
    Presence::MenuRecord& menu = Presence::Menu;
    menu.Enter(this);
    menu.ShowLoading.Join(this, &MenuMgr::ShowLoading);
    menu.AddNotice.Join(this, [this](Shared<MyNotice> notice) {
        Notices.push_back(std::move(notice));
        ShowNewNotice();
    });
    menu.Prompt.Join(this, [this](const std::string& text, Callback<> onOk) {
        const Ref<PromptDialogMgr> prompt = ShowPromptDialog(text, 1);
        // With no handler given, the button stays as ShowPromptDialog set it up.
        if (onOk) {
            prompt->SetBtn1ClickedEvent(std::move(onOk));
        }
    });
    menu.Confirm.Join(this, [this](const std::string& text, Callback<> onYes) {
        ShowPromptDialog(text, 2)->SetBtn1ClickedEvent(std::move(onYes));
    });
    menu.ShowTips.Join(this, [this](const std::string& text) { ShowTips(text); });
    menu.ShowNewNotice.Join(this, &MenuMgr::ShowNewNotice);
    menu.ChangeAvtar.Join(this, &MenuMgr::ChangeAvtar);
    menu.CheckAchiDot.Join(this, &MenuMgr::CheckAchiDot);
    menu.CheckFriendDot.Join(this, &MenuMgr::CheckFriendDot);
    menu.CheckMailDot.Join(this, &MenuMgr::CheckMailDot);
    // An answer lost with the link may have changed them on the server, and nobody else writes them into the bar.
    menu.Refetched.Join(this, [this] {
        FillCurrencies();
        RefereshName();
    });
}

void MenuMgr::OnFrame() {
    RollClanDay();
    if (!Input::WasBackPressed() || !TakesBackKey()) {
        return;
    }
    // The copy keeps the callback alive while it runs, since it may itself call SetBackCallBack
    // and so replace the member.
    if (const Callback<> back = BackCallBack) {
        back();
    } else {
        ShowExitPrompt();
    }
}

// Takes back what OnCreate published, so that whoever asks for the menu after its scene has gone
// finds null instead of a destroyed component.
void MenuMgr::OnDestroy() {
    Ins = nullptr;
    MenuServices::Install({}, nullptr);
}

// Runs in each frame and moves the refresh time on by one day at a time, counted from the old time
// and not from now, which keeps the hour of the reset. A time 2.5 days in the past takes three
// frames to come to half a day ahead, and the signal is raised in each of them.
void MenuMgr::RollClanDay() {
    const Shared<MyPlayer>& player = GameData::MyPlayerInfo;
    if (!player || player->clanRefreshTime >= DateTime::Now()) {
        return;
    }
    player->hasClanSign = false;
    player->contributionTimes = CfgMgr::Settings<Config::clan>()->contribution_times();
    player->clanRefreshTime = player->clanRefreshTime + Duration::FromDays(1);
    ClanDayChanged.Raise();
}

void MenuMgr::SetCheckIndex(int index) {
    // The index is stored before the step runs, so a step that advances the chain from within
    // CheckPopWindows counts on from the new index.
    checkIndex = index;
    if (MainSceneMgr::Ins) {
        MainSceneMgr::Ins->CheckPopWindows(index);
    }
}

// A late or repeated report cannot skip a step: with the chain at 3, the first report from 3 moves
// it to 4, and a second one from 3 does nothing.
void MenuMgr::AdvanceChainFrom(TPopWindowsType step) {
    if (IsChainAt(step)) {
        AdvanceChain();
    }
}

void MenuMgr::AdvanceChainAfter(const Ref<Node>& dialog, TPopWindowsType step) {
    if (dialog) {
        // The step is compared when the dialog closes, not now, as the chain may have moved on by
        // then.
        CloseWatch::Add(dialog, {this, [this, step] { AdvanceChainFrom(step); }});
    } else {
        AdvanceChainFrom(step);
    }
}

// The back button and the three menu buttons share the bar by turns; an empty callback brings the
// three back. TopMgr must already be there, so this works only once OnStart has instantiated it.
void MenuMgr::SetBackCallBack(Callback<> callback) {
    BackCallBack = std::move(callback);
    const bool canGoBack = static_cast<bool>(BackCallBack);
    TopMgr->BackBtn->SetActive(canGoBack);
    TopMgr->MenuBtn->SetActive(!canGoBack);
    TopMgr->FriendBtn->SetActive(!canGoBack);
    TopMgr->ChatBtn->SetActive(!canGoBack);
}

bool MenuMgr::HasOpenDialog() const {
    const auto& dialogs = DialogPanel->Children();
    return std::ranges::any_of(dialogs, [](const Ref<Node>& dialog) { return !dialog->IsDoomed(); });
}

// Unlike HasOpenDialog, this counts a doomed dialog as well, so the menu leaves the key alone
// until the last dialog has really left the panel.
bool MenuMgr::TakesBackKey() const {
    // After the grade-up's report the guide's closing text waits for a tap over the screen that the next step needs.
    return MainCanvas->Active() && !IsShowingExit && DialogPanel->ChildCount() == 0 && !GameData::IsGuide &&
           !MenuGuide::IsAt(MenuGuide::SLUEnd) && !Loading->IsShown() && GameData::ClanMatchRoomId == 0;
}

// The prompt hangs on MainCanvas, where the count of dialogs in TakesBackKey does not see it.
// IsShowingExit stands in for that, and keeps a second press from stacking another prompt until
// ExitCancel clears it.
void MenuMgr::ShowExitPrompt() {
    IsShowingExit = true;
    const Ref<PromptDialogMgr> prompt = PromptDialogMgr::Create(MainCanvas, "[[exit_prompt]]", 2);
    prompt->SetBtn1ClickedEvent({this, &MenuMgr::ExitOk});
    prompt->SetBtn2ClickedEvent({this, &MenuMgr::ExitCancel});
    prompt->DotCanClose();
}

void MenuMgr::ExitOk() {
    Audio::Play(SoundMgr::ButtonOn);
    Engine::Quit();
}

void MenuMgr::ExitCancel() {
    Audio::Play(SoundMgr::ButtonOff);
    IsShowingExit = false;
}

Task<> MenuMgr::ICheck() {
    // Lives as long as the task, so the loading overlay covers the menu until the server has
    // answered, and TakesBackKey refuses the key meanwhile.
    const LoadingGuard loading;
    if (co_await MainClient::Ins->InBattle()) {
        // The modes are cleared before the scene loads, so that none left set from earlier is
        // carried into the battle that the player returns to.
        GameData::IsGuildBattle = false;
        GameData::IsTraning = false;
        GameData::IsTraning2 = false;
        Scenes::Load("loading");
    }
}

// Each round picks the nearest match, waits for its next turning point and fetches the list anew.
// A match that ends at 12:00 has state 1 and is waited for until 12:00; one that is over has state
// 0 and is waited for until its next beginning. The task ends when no match is left to pick.
Task<> MenuMgr::ICheckActiveMatch() {
    bool hasFetched = false;
    while ((CurActiveMatch = GameData::GetNeerActiveMatch())) {
        ActiveMatchState = CurActiveMatch->curEndTime > DateTime::Now() ? 1 : 0;
        const auto isDue = [this] {
            return (ActiveMatchState == 1 ? CurActiveMatch->curEndTime : CurActiveMatch->nextBeginTime) <=
                   DateTime::Now();
        };
        // A time already past in the first round is fetched for at once. After a fetch, a time
        // that is still past would end the wait immediately and send request after request, so the
        // loop pauses first.
        if (hasFetched && isDue()) {
            co_await Seconds(RetrySeconds);
        }
        co_await Until(isDue);
        // As a task of its own, so that a lost link ends only the request.
        co_await Start(MainClient::Ins->ActiveMatchList());
        hasFetched = true;
        ActiveMatchListChangeLitener.Raise();
    }
}

void MenuMgr::ChangeSoundVolume() {
    // The 2D category decides for both, which brings them together if they differ: with 2D at 0
    // and 3D at 0.5, both go to 1.
    const float volume = Toggled(SoundMgr::CategorySound2D);
    Audio::SetCategoryVolume(SoundMgr::CategorySound2D, volume);
    Audio::SetCategoryVolume(SoundMgr::CategorySound3D, volume);
    Audio::Play(SoundMgr::ButtonOn);
}

void MenuMgr::ChangeMusicVolume() {
    Audio::Play(SoundMgr::ButtonOn);
    Audio::SetCategoryVolume(SoundMgr::CategoryMusic, Toggled(SoundMgr::CategoryMusic));
}

void MenuMgr::ChangeGraphicSetting(int lv) {
    Audio::Play(SoundMgr::ButtonOn);
    Quality::SetLevel(lv);
    GameData::QualityLevel = lv;
}

void MenuMgr::PlayButtSound(bool on) {
    Audio::Play(on ? SoundMgr::ButtonOn : SoundMgr::ButtonOff);
}
