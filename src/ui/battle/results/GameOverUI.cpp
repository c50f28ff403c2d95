/*
 * Leads the player through the scoreboard, the best player and the rewards, one panel at a time,
 * and then to the menu. `GameOver` starts the sound and loads the first panel; after that each
 * press of continue goes to the handler of the current `index`. `ToStep` replaces the panel, and
 * `Open` fills the new one from the kept `Mgo` before showing it. The battle camera and the podium
 * take turns: the podium is shown for the best player only.
 */
#include "ui/battle/results/GameOverUI.h"

#include "assets/Resources.h"
#include "assets/SoundMgr.h"
#include "battle/camera/CameraCenter.h"
#include "battle/flow/PVPMgr.h"
#include "battle/flow/Podium.h"
#include "data/GameData.h"
#include "data/account/AttributionMgr.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "ui/battle/results/GameOverBMgr.h"
#include "ui/battle/results/GameOverStep.h"
#include "ui/battle/results/Results.h"
#include "ui/widgets/KeepViewWidth.h"

REGISTER(GameOverUI);

namespace {

/// Degrees a second.
constexpr float SwingRate = 30;

Ref<Podium> ScenePodium() {
    // A battle has its podium in `PVPMgr`. Without one, this is the scene of a missed battle,
    // whose manager holds it.
    return PVPMgr::Ins ? PVPMgr::Ins->GameOverShips : GameOverBMgr::Ins->GameOverShips;
}

std::string PanelPath(int step) {
    // The step's number is part of the path, so 2 gives "Scenes/GameOverStep2", and the values of
    // `Step` have to match the names of the assets.
    return fmt::format("Scenes/GameOverStep{}", step);
}

} // namespace

void GameOverUI::GameOver(const Msg::GameOver& mgo) {
    Audio::StopMusic();
    const bool isWin = Results::IsWin(mgo);
    ResultSound = Audio::Play(isWin ? SoundMgr::Win : SoundMgr::Lose);
    if (isWin) {
        AttributionMgr::SendEvent(AttributionMgr::PersonalBattleWin);
    }
    // Started after the result sound, since the task waits for that sound to end.
    Start(CheckPlayMusic());
    // A copy, because the first panel loads asynchronously and later steps read it long after this
    // call.
    Mgo = mgo;
    if (CameraCenter::Ins->Enabled()) {
        CameraCenter::Ins->HideCamGray();
    }
    Start(ILoad());
}

void GameOverUI::Continue() {
    Audio::Play(SoundMgr::ButtonOn);
    switch (index) {
    case ScoreboardStep:
        LeaveScoreboard();
        break;
    case BestPlayerStep:
        LeaveBestPlayer();
        break;
    case RewardsStep:
        LeaveRewards();
        break;
    }
}

void GameOverUI::OnFrame() {
    if (init) {
        // Swings down to `ToX` and no further: a frame of 0.02 seconds takes off 0.6 degrees, and
        // the frame that arrives clears `init`.
        const float pitch = std::max(ToX, Results::CameraPitch() - SwingRate * Time::Delta());
        Results::SetCameraPitch(pitch);
        init = pitch > ToX;
    }
}

void GameOverUI::LeaveScoreboard() {
    // This training battle ends at the scoreboard, and may be left even while the panel is still
    // animating.
    if (GameData::IsTraning2) {
        Scenes::Load("to_menu");
        return;
    }
    if (CurObj->IsUIAnimationing) {
        return;
    }
    // Also lets `CheckPlayMusic` go on, so the music begins as the scoreboard closes.
    ResultSound.Stop();
    CameraCenter::Ins->GetNode()->SetActive(false);
    ScenePodium()->Show();
    // Looked up after the switch to the podium, so the component goes to the camera that is the
    // main one then.
    Camera::Main()->GetNode()->GetOrAdd<KeepViewWidth>();
    ToStep(BestPlayerStep);
}

void GameOverUI::LeaveBestPlayer() {
    ScenePodium()->GetNode()->SetActive(false);
    CameraCenter::Ins->GetNode()->SetActive(true);
    ToStep(RewardsStep);
}

void GameOverUI::LeaveRewards() {
    Scenes::Load("to_menu");
    AttributionMgr::SendEvent(GameData::IsGuildBattle ? AttributionMgr::TeamBattleSettlement
                                                      : AttributionMgr::PersonalBattleSettlement);
}

void GameOverUI::ToStep(Step step) {
    // Hidden at once, so that the old panel does not show beside the new one even if its
    // destruction comes later.
    CurObj->GetNode()->SetActive(false);
    CurObj->GetNode()->Destroy();
    index = step;
    Open(Resources::Load(PanelPath(step)));
}

void GameOverUI::Open(const Ref<Node>& panel) {
    CurObj = panel->Instantiate<GameOverStep>(GetNode());
    CurObj->GameOver(Mgo);
    CurObj->Show();
}

Task<> GameOverUI::ILoad() {
    const bool isFreeForAll = GameData::Mode == ModeNumber::FreeForAll;
    // A free-for-all has a scoreboard of its own; the later steps use the same panels in every
    // mode.
    Open(co_await Resources::LoadAsync(isFreeForAll ? "Scenes/GameOverStep1_1" : PanelPath(ScoreboardStep)));
}

Task<> GameOverUI::CheckPlayMusic() {
    // The sound may end by itself or be stopped by `LeaveScoreboard`; either way the music waits
    // for silence.
    co_await Until([this] { return !ResultSound.IsPlaying(); });
    SoundMgr::PlayMusic(SoundMgr::GameOverBGM);
}
