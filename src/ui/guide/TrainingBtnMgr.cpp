/*
 * Shows on the chest button how many training battles are fought, and keeps the chest hopping when
 * it is ready or shaking before that. OnCreate reads the progress once and picks the animation. A
 * click reports itself to the server and opens the box dialog, which is static and so needs no
 * button.
 */
#include "ui/guide/TrainingBtnMgr.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/menu/hooks/ActivitiesScreens.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(TrainingBtnMgr);

namespace {

// At this progress the chest waits to be opened; past it the button destroys itself.
constexpr int ChestIsReady = 3;

constexpr float ChestRest = 48;
constexpr float ChestPeak = 103;
constexpr float HalfHop = 0.3f;
constexpr float HopTilt = 8;

struct Wobble {
    float Degrees;
    float Seconds;
};
// The degrees to either side and the seconds of each quarter swing, from the widest to the
// narrowest.
constexpr Wobble Wobbles[] = {{8, 0.1f}, {5, 0.08f}, {2, 0.03f}};

} // namespace

void TrainingBtnMgr::OnCreate() {
    const int fought = GameData::MyPlayerInfo->tranningProgress;
    if (fought > ChestIsReady) {
        GetNode()->Destroy();
        return;
    }
    for (int battle = 0; battle < std::ssize(ProgressText); ++battle) {
        // With two battles fought, labels 0 and 1 take the first colour and the rest take the
        // second.
        ProgressText[battle]->SetColor(battle < fought ? color1 : color2);
    }
    Progress->SetFill(SafeDivide(static_cast<float>(fought), static_cast<float>(ProgressText.size())));
    if (fought == ChestIsReady) {
        Bounce();
    } else {
        Shake();
    }
}

void TrainingBtnMgr::Bounce() {
    const Tween hops = Tween::Sequence(this);
    // One hop leans each way. Each rises and falls in 0.3 s apiece, with the tilt running
    // alongside the move, so the pair takes 1.2 s before the pause.
    for (const float tilt : {-HopTilt, HopTilt}) {
        hops.Then(Tween::MoveLocalY(Chest, ChestPeak, HalfHop).SetEase(Ease::OutSine))
            .With(Tween::RotateLocal(Chest, {0, 0, tilt}, HalfHop))
            .Then(Tween::MoveLocalY(Chest, ChestRest, HalfHop).SetEase(Ease::InSine))
            .With(Tween::RotateLocal(Chest, Vec3(0), HalfHop));
    }
    hops.Wait(2).SetLoops(Tween::Endless);
}

void TrainingBtnMgr::Shake() {
    const Tween shaking = Tween::Sequence(this);
    for (const auto [degrees, seconds] : Wobbles) {
        // Each wobble goes out, back, out to the other side and back, so all three take 4 × (0.1 +
        // 0.08 + 0.03) = 0.84 s.
        for (const float tilt : {-degrees, 0.0f, degrees, 0.0f}) {
            shaking.Then(Tween::RotateLocal(Chest, {0, 0, tilt}, seconds));
        }
    }
    shaking.Wait(1).SetLoops(Tween::Endless);
}

void TrainingBtnMgr::OnClick() {
    MainClient::Ins->PlayerActionToS(GameConfig::PAT_TapTrainingBtn);
    Audio::Play(SoundMgr::ButtonOn);
    ShowBoxDialog();
}

void TrainingBtnMgr::ShowBoxDialog() {
    // When no dialog comes back, there is no chest to set up.
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("TaskBoxPanel")) {
        MenuHooks::Activities.InitTrainingChest(dialog);
    }
}
