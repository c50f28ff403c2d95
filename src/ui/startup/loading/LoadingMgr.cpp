/*
 * Shows the title and picture of the coming battle while it gets the player into it. `OnStart`
 * sets up the screen and then starts the tips, the bar, the entry and a watchdog side by side. The
 * entry tells the bar how far it has come through `sp`. A chapter is entered through
 * `BattleEntry`, a battle between players through `IJoinRoom`; the rest only wait until the screen
 * has shown long enough. The battle scene is loaded last, once its name is known to exist.
 */
#include "ui/startup/loading/LoadingMgr.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/Log.h"
#include "engine/core/maths/Random.h"
#include "engine/core/time/Clock.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "net/MainClient.h"
#include "net/PVPClient.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/startup/Backgrounds.h"
#include "ui/startup/loading/BattleEntry.h"

REGISTER(LoadingMgr);

namespace {

constexpr float UsualSeconds = 5;
constexpr float PracticeSeconds = 3;
/// Of those, what is left for the battle scene to load in.
constexpr float SceneLoadSeconds = 0.5f;
constexpr float WatchdogSeconds = 20;
constexpr float TipSeconds = 8;
constexpr int ConnectAttempts = 5;

/// The bar creeps up to here by itself.
constexpr float CreepEnd = 0.8f;
// Per second, so the bar takes 8 seconds to reach 0.8. Outside training the rate follows from
// `Dur`: 5 seconds give 1 / 4.5, which reaches 0.8 after 3.6 seconds.
constexpr float TrainingCreepRate = 0.1f;

constexpr int StarMode = 5;
constexpr int MapBackgrounds = 4;
constexpr int ChaptersPerBackground = 2;

} // namespace

void LoadingMgr::OnCreate() {
    Dur = GameData::IsTraning2 ? PracticeSeconds : UsualSeconds;
}

void LoadingMgr::OnStart() {
    ShipResources::ClearAll();
    // A result brings its own mode and map. They are copied before the music and the title are
    // chosen, because both read `GameData::Mode`.
    if (GameData::GameOverDataTmp) {
        GameData::Mode = GameData::GameOverDataTmp->mgo().mode();
        GameData::MapID = GameData::GameOverDataTmp->mgo().mapid();
    } else if (!BattleInfo::Ins) {
        PvPBase->Instantiate();
    }
    Backgrounds::SpanWidth(*Bg->GetRect(), *C);
    Random::Seed(Clock::UnixMilliseconds() % 1000);
    TipsNum = CfgMgr::Settings<Config::game_config>()->tips_num();
    if (!GameData::IsGuide) {
        SoundMgr::PlayMusic(SoundMgr::BattleBGM(GameData::Mode));
        Audio::Play(SoundMgr::Fight);
    }

    switch (GameData::BattleMode) {
    case GameConfig::BM_Boss:
        ShowTitle("battle_mode_boss_name", "battle_mode_boss_des", BgSprs.at(0));
        break;
    case GameConfig::BM_Pve:
        ShowChapter();
        break;
    case GameConfig::BM_Normal:
        ShowMode();
        break;
    }
    // The tip about returning to a battle stays up: `ChangeTips` is not started, as it would
    // overwrite it at once.
    if (GameData::IsReconnectBattle && !GameData::IsGuide && GameData::BattleMode == GameConfig::BM_Normal) {
        TipText->UpdateValue("[[back_battle_tips]]");
    } else {
        Start(ChangeTips());
    }
    Start(UpdateProcess());
    Start(Loading());
    Start(IBuding());
}

void LoadingMgr::ShowMode() {
    const bool isLesson = GameData::IsGuide || GameData::IsTraning;
    const int mode = isLesson ? 1 : GameData::Mode;
    // Maps 1 to 4 take pictures 0 to 3, and map 5 starts again at 0; a map of 0 counts as 1. The
    // index is cut to the last picture below, since the two lists may differ in length. A lesson
    // shows mode 1 with the first picture.
    const std::size_t picture = isLesson ? 0 : (std::max(GameData::MapID, 1) - 1) % MapBackgrounds;
    const auto& pictures = mode == StarMode ? Mode5BgSprs : BgSprs;
    ShowTitle(fmt::format("battle_mode{}_name", mode), fmt::format("battle_mode{}_des", mode),
              pictures.at(std::min(picture, pictures.size() - 1)));
}

void LoadingMgr::ShowChapter() {
    const int chapter = GameData::PveInfo->pveindex();
    if (chapter >= BattleEntry::FinalChapter) {
        ShowTitle("pve_name", "pve_level_des2", PveBgSpr);
        return;
    }
    // Two chapters share a picture: 1 and 2 take picture 0, 7 and 8 take picture 3. Chapters 9 and
    // 10 come to 4, past the last one, and show `PveBgSpr` instead.
    const int picture = (std::max(chapter, 1) - 1) / ChaptersPerBackground;
    ShowTitle(fmt::format("pve_level{}", chapter), "pve_level_des1",
              picture < MapBackgrounds ? BgSprs.at(picture) : PveBgSpr);
}

void LoadingMgr::ShowTitle(const std::string& name, const std::string& description, const Shared<Sprite>& background) {
    Name->UpdateValue("[[" + name + "]]");
    Des->UpdateValue("[[" + description + "]]");
    Bg->SetSprite(background);
}

Task<> LoadingMgr::ChangeTips() {
    while (true) {
        // A configured count of 0 is treated as 1, so that the range is not empty.
        TipText->UpdateValue(fmt::format("[[tips{}]]", Random::Range(1, std::max(TipsNum, 1) + 1)));
        co_await Seconds(TipSeconds);
    }
}

Task<> LoadingMgr::UpdateProcess() {
    Process->SetFill(0);
    const float rate = GameData::IsTraning ? TrainingCreepRate : 1 / (Dur - SceneLoadSeconds);
    while (Enabled()) {
        // The bar creeps by time until either it or `sp` reaches 0.8. From then on it shows `sp`
        // squeezed into the last fifth: 0 gives 0.8, 0.5 gives 0.9, 0.7 gives 0.94. Since that is
        // not below 0.8, the creeping does not resume.
        const bool creeps = sp < CreepEnd && Process->Fill() < CreepEnd;
        Process->SetFill(creeps ? Process->Fill() + rate * Time::Delta() : Lerp(CreepEnd, 1.0f, sp));
        co_await NextFrame();
    }
}

Task<> LoadingMgr::Loading() {
    double st = Clock::Monotonic();
    if (GameData::BattleMode == GameConfig::BM_Pve) {
        if (!co_await BattleEntry::IEnterChapter()) {
            Scenes::Load("menu1");
            co_return;
        }
    } else if (BattleEntry::NeedsBattleServer()) {
        if (!co_await IJoinRoom()) {
            co_return;
        }
        // The count starts afresh after joining, so the time spent on the battle server does not
        // shorten the screen.
        st = Clock::Monotonic();
    }
    // Waits for what is left of `Dur`, less the time kept for loading the scene. A chapter whose
    // request took 1 second of the usual 5 waits another 3.5.
    co_await Seconds(Dur - static_cast<float>(Clock::Monotonic() - st) - SceneLoadSeconds);

    // Changed only after the entry above has followed the mode that was set. `SceneName` tests
    // `TestCaptain` first, so the new mode does not affect the scene's name.
    if (GameConfig::TestCaptain) {
        GameData::IsGuide = false;
        GameData::BattleMode = GameConfig::BM_Pve;
    }
    const std::string scene = BattleEntry::SceneName();
    if (!Scenes::Exists(scene)) {
        Log::Error("There is no battle scene {}", scene);
        GiveUpRoom();
        co_return;
    }
    Scenes::Load(scene);
    sp = 1;
    Process->SetFill(1);
}

Task<bool> LoadingMgr::IJoinRoom() {
    if (GameData::IsTraning) {
        MainClient::Ins->PlayerActionToS(GameConfig::PAT_BeginTraining);
        co_await MainClient::Ins->JoinTrainingMatch();
    }
    // A link that already stands is used as it is; otherwise there are up to five attempts, one
    // after another.
    for (int cts = 0; cts < ConnectAttempts && !PVPClient::Ins->Connected(); ++cts) {
        co_await PVPClient::Ins->Connect();
    }
    sp = 0.5f;
    if (!PVPClient::Ins->Connected()) {
        Scenes::Load("menu1");
        co_return false;
    }

    // Listens only while `Ready` is pending. Joined earlier, it would also hear of failed
    // connection attempts; left in place, it would go on sending the player to the menu after the
    // join is done.
    PVPClient::Ins->OnDisconnected.Join(this, &LoadingMgr::OnDisconnectDo);
    const bool isAccepted = co_await PVPClient::Ins->Ready();
    PVPClient::Ins->OnDisconnected.Leave(this);
    if (!isAccepted) {
        GiveUpRoom();
        co_return false;
    }
    BattleInfo::Ins->ProcessingData();
    sp = 0.7f;
    co_return true;
}

// Counts from `OnStart` and does not look at `sp`: an entry that still hangs here after 20 seconds
// is given up, whichever step it is at.
Task<> LoadingMgr::IBuding() {
    co_await Seconds(WatchdogSeconds);
    GiveUpRoom();
}

void LoadingMgr::OnDisconnectDo() {
    // Leaves before giving up, so that another loss does not list the room a second time.
    PVPClient::Ins->OnDisconnected.Leave(this);
    GiveUpRoom();
}

// Or the menu would find the battle still running, and send the player straight back.
void LoadingMgr::GiveUpRoom() {
    GameData::BadRooms.push_back(GameData::RoomID);
    Scenes::Load("menu1");
}
