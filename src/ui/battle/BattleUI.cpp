/*
 * Builds the battle's screen and switches its panels as the battle goes on. OnCreate registers the
 * screen as the battle's display and makes the control layer, title and mode widgets; OnStart
 * relies on these when it adds the fleet's markers, picks the first panel and starts the sound.
 * ShowOnly keeps the rebirth, game-over, start and unfreeze panels from overlapping, while the
 * freeze and the battle records switch their own panel directly. The frost over the controls goes
 * with the unfreeze panel.
 */
#include "ui/battle/BattleUI.h"

#include "assets/Resources.h"
#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/maths/Random.h"
#include "engine/core/time/Clock.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/input/Pointers.h"
#include "ui/battle/OwnShipWidget.h"
#include "ui/battle/ScreenGuide.h"
#include "ui/battle/hud/ControlLayer.h"
#include "ui/battle/hud/RebirthUI.h"
#include "ui/battle/hud/UnfreezUI.h"
#include "ui/battle/ships/ShipMarkers.h"
#include "ui/battle/titles/PveTitleUI.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/settings/AndroidPremissionDialogMgr.h"

REGISTER(BattleUI);

namespace {

constexpr int MillisecondsInSecond = 1000;
/// The countdown is heard without music.
constexpr float MusicDelay = 5;

} // namespace

void BattleUI::OnCreate() {
    Pointers::MultiTouch = true;
    // The seed is the millisecond part of the clock, 0 to 999: a time ending in 4567 gives 567.
    Random::Seed(Clock::UnixMilliseconds() % MillisecondsInSecond);
    Ins = this;
    BattleDisplay::Ins = Ins;
    Presence::Battle.ShowBattleRecords.Join(this, &BattleUI::ShowBattleRecords);
    ListenForBroadcast();

    ShowTrainingTips();
    BuildControlLayer();
    BuildTitleBar();
    AddModeWidgets();
    // A guide shows its controls already here, which needs the control layer built above; OnStart
    // then leaves out the first panel.
    if (GameData::IsGuide) {
        ShowControl();
        ScreenGuide::Current().InitControlUI(ControlUI);
    }
}

void BattleUI::OnStart() {
    if (!Battle::IsChapter()) {
        Markers->AddFleet(controls->ChatContentUI);
    }
    if (!GameData::IsGuide) {
        ShowFirstPanel();
    }
    const bool modeHasTips = GameData::Mode == ModeNumber::Escort || GameData::Mode == ModeNumber::Star;
    if (Battle::IsNormal() && !GameData::IsTraning && !GameData::IsGuide && GameData::IsModeGuide && modeHasTips) {
        GuildTips = Resources::Load("Scenes/BattleGuildeTipsPanel")->Instantiate(ControlUIPanel);
    }
    // Has to follow the creation of the mode tips, since the kills stay hidden while there are
    // any.
    controls->KillsUI->GetNode()->SetActive(!GameData::IsTraning && !GuildTips && !GameData::IsGuide);
    ShowReplaykit();
    ShowKillCounts();
    if (const Ref<ShipControl> ship = OwnShip()) {
        ship->OnBeShootDo.Join(this, &BattleUI::ShowBeShoot);
    }
    Audio::StopMusic();
    Start(IPlayBirdSound());
    if (Battle::IsBoss()) {
        Start(IGetBossRecord());
    }
}

void BattleUI::BuildControlLayer() {
    ControlUI = Resources::Load("Scenes/ControlUI")->Instantiate(ControlUIPanel);
    controls = ControlUI->Get<ControlLayer>();
}

void BattleUI::BuildTitleBar() {
    PauseBtn->SetActive(Battle::IsChapter());
    if (Battle::IsBoss()) {
        Resources::Load("Battle/BossTitle")->Instantiate(BaseUI);
    } else if (Battle::IsChapter()) {
        const auto title = Resources::Load("Battle/PveTitle")->Instantiate<PveTitleUI>(BaseUI);
        PauseBtn->Get<Button>()->Clicked.Join(title.Get(), &PveTitleUI::Pause);
        Resources::Load("Battle/ChapterScreen")->Instantiate(GetNode());
    }
}

void BattleUI::ShowTrainingTips() {
    TrainingTips->GetNode()->Parent()->SetActive(GameData::IsTraning);
    if (!GameData::IsTraning) {
        return;
    }
    const auto settings = CfgMgr::Settings<Config::game_config>();
    const int progress = GameData::MyPlayerInfo->tranningProgress;
    // The later unlock is tested first, because progress that reaches it also passes the earlier
    // one. With the subgun at 2 and the skill at 4, progress 3 gives the torpedo tip and 4 the
    // skill tip.
    if (progress >= settings->skill_btn_unlock()) {
        TrainingTips->UpdateValue("[[training_use_skill]]");
    } else if (progress >= settings->subgun_btn_unlock()) {
        TrainingTips->UpdateValue("[[training_use_torpedo]]");
    } else {
        TrainingTips->UpdateValue("[[training_use_cannon]]");
    }
}

// A boss battle opens with the start panel, a normal one only while its BeginTime lies ahead. Past
// that time the player is taken to be rejoining, so the controls come up and the ship's state is
// caught up with.
void BattleUI::ShowFirstPanel() {
    if (Battle::IsBoss() || (Battle::IsNormal() && BattleInfo::Ins->BeginTime > Clock::Monotonic())) {
        ShowStart();
        return;
    }
    ShowControl();
    if (!Battle::IsChapter()) {
        Start(IShowRejoinedState());
    }
}

Task<> BattleUI::IShowRejoinedState() {
    // The ship gets its effects back in the next frame, and its hit points with the server's next list.
    co_await NextFrame();
    const Ref<ShipControl> ship = OwnShip();
    if (ship && ship->FrozenDur() > 0) {
        // Rounded up, so that 2.3 seconds count as 3 and the number does not run out before the
        // ship is free.
        ShowUnfreez(CeilToInt(ship->FrozenDur()));
    }
    const auto untilRebirth = [] { return GameData::GetNowTimeSpanSec(BattleInfo::Ins->ReConnMyRebirthTime); };
    // The wait ends when there is no ship, the rebirth time is up, or the hit points show the ship
    // sunk. The seconds are worked out anew each time: if 8 remain on rejoining and the hit points
    // arrive 2 seconds later, the panel starts at 6.
    co_await Until([&] { return !ship || untilRebirth() == 0 || ship->CurHP() < 1; });
    if (ship && untilRebirth() > 0 && !Battle::IsOver()) {
        ShowRebirth(untilRebirth());
    }
}

void BattleUI::ShowControl() {
    BaseUI->SetActive(true);
    ControlUI->SetActive(true);
    SetControlUiVisible(true);
    // Closes the start, rebirth and unfreeze panels and the frost; a guide or a test captain keeps
    // them as they are.
    if (!GameData::IsGuide && !GameConfig::TestCaptain) {
        ShowOnly(nullptr);
    }
}

void BattleUI::ShowStart() {
    BaseUI->SetActive(true);
    ControlUI->SetActive(true);
    // Only the groups of controls are hidden; the control layer itself stays active.
    SetControlUiVisible(false);
    ShowOnly(StartUI);
}

void BattleUI::ShowRebirth(int dur) {
    BaseUI->SetActive(true);
    SetControlUiVisible(false);
    // The leading :: is needed because the member of the same name hides the class.
    RebirthUI->Get<::RebirthUI>()->SetNum(dur);
    ShowOnly(RebirthUI);
}

// Also clears the frost, so a freeze cannot be shown through here.
void BattleUI::ShowOnly(const Ref<Node>& panel) {
    for (const Ref<Node>& each : {RebirthUI, GameOverUI, StartUI, UnfreezUI}) {
        each->SetActive(each == panel);
    }
    controls->ShowFrost(false);
}

void BattleUI::SetControlUiVisible(bool visible) {
    controls->ShowGroups(visible);
}

void BattleUI::ShowUnfreez(int dur) {
    const Ref<ShipControl> ship = OwnShip();
    if (!ship || ship->Die || Battle::IsOver()) {
        return;
    }
    // Bypasses ShowOnly, which would take the frost away again; the other panels stay as they are.
    // The alpha is put back to 1 in case an earlier freeze left it lower.
    controls->ShowFrost(true);
    SetFrozenUIA(1);
    UnfreezUI->Get<::UnfreezUI>()->SetNum(static_cast<float>(dur));
    UnfreezUI->SetActive(true);
}

void BattleUI::HideUnFreez() {
    UnfreezUI->SetActive(false);
    controls->ShowFrost(false);
}

void BattleUI::SetFrozenUIA(float a) {
    controls->SetFrostAlpha(a);
}

void BattleUI::ShowBeShoot() {
    BeHitUI->SetActive(true);
}

void BattleUI::ShowBattleRecords(const Msg::BattleRecordsA&) {
    GameOverUI->SetActive(true);
}

void BattleUI::ShowTip(const std::string& text) {
    TextTipsMgr::Create(GetNode(), text);
}

void BattleUI::ShowFinalPrompt(const std::string& text, const Callback<>& onConfirmed) {
    const auto prompt = PromptDialogMgr::Create(GetNode(), text, 1);
    prompt->DotCanClose();
    prompt->SetBtn1ClickedEvent(onConfirmed);
}

void BattleUI::ExplainPermission(const std::string& text, const Callback<>& onClosed) {
    AndroidPremissionDialogMgr::Create(GetNode(), text, onClosed);
}

// Outside a guide the music starts after 5 seconds and the first bird call follows 10 to 20
// seconds later, so about 15 to 25 seconds in. Further calls come one to two minutes apart, in a
// loop with no end of its own.
Task<> BattleUI::IPlayBirdSound() {
    if (!GameData::IsGuide) {
        co_await Seconds(MusicDelay);
    }
    SoundMgr::PlayMusic(SoundMgr::BattleBGM(GameData::Mode));
    co_await Seconds(static_cast<float>(Random::Range(10, 20)));
    while (true) {
        Audio::Play(SoundMgr::BirdSound);
        co_await Seconds(static_cast<float>(Random::Range(60, 120)));
    }
}
