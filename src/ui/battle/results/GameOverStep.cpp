/*
 * Gives the game-over panels what they share: the continue button, which hands over to the
 * `GameOverUI` above them, and the change of looks around a screenshot.
 */
#include "ui/battle/results/GameOverStep.h"

#include "assets/SoundMgr.h"
#include "engine/scene/Register.h"
#include "engine/tween/ClipPlayer.h"
#include "platform/device/ShareMediator.h"
#include "ui/battle/results/GameOverUI.h"

REGISTER(GameOverStep);

void GameOverStep::Continue() {
    GetNode()->GetAbove<GameOverUI>()->Continue();
}

void GameOverStep::ShareScreenshot(int kind) {
    Audio::Play(SoundMgr::ButtonOn);
    // The parent is passed, not the panel itself, so the picture takes in the node that
    // `GameOverUI` sits on.
    ShareMediator::Instance()->ShareWithNative("Skarnell", GetNode()->Parent(), kind);
}

void GameOverStep::PoseForPicture(bool isPosing) {
    for (const Ref<Node>& control : NotInPicture) {
        control->SetActive(!isPosing);
    }
    CodeIcon->SetActive(isPosing);
}

void GameOverStep::OnCreate() {
    Anim = Get<ClipPlayer>();
    // A panel without the mark does not join the events, as `PoseForPicture` needs it; its
    // controls then stay in the picture.
    if (const Ref<ShareMediator> sharing = ShareMediator::Instance(); sharing && CodeIcon) {
        sharing->OnShareBegin.Join(this, [this] { PoseForPicture(true); });
        sharing->OnShareEnd.Join(this, [this] { PoseForPicture(false); });
    }
}
