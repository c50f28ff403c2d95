/*
 * Runs the ship showroom and handles the taps on ship and captain. Showing the node calls
 * OnEnable, which stores the visibility of the hidden nodes and the camera's pose, then puts the
 * camera on its orbit; BackMenu restores both, so it relies on OnEnable having run. Drags turn the
 * orbit at once and also add up in dragged, from which OnAfterFrame takes the coasting speed that
 * it spends after release. GazeAt is disabled meanwhile, since it would turn the same camera to
 * its own target.
 */
#include "ui/menu/showroom/RotateShipMgr.h"

#include "assets/SoundMgr.h"
#include "battle/ship/ShipSkin.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/time/Time.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "platform/device/ShareMediator.h"
#include "ui/menu/hooks/FleetScreens.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/showroom/GazeAt.h"

REGISTER(RotateShipMgr);
REGISTER(TouchShipMgr);
REGISTER(TouchCaptainMgr);

namespace {

constexpr Orbit Opening{.Yaw = -240, .Pitch = 10, .LowestPitch = 10, .Distance = 40};
constexpr float DegreesPerScreen = 90;
/// The coasting speed for a move of one screen in the last frame of a drag, and the most that the yaw gets.
constexpr float FlingPerScreen = 1800;
constexpr float FastestYaw = 500;
constexpr int ShipShare = 2;

Node& StageCamera() {
    return *MenuMgr::Ins->Cam->GetNode();
}

void EnableGaze(bool enabled) {
    if (const Ref<GazeAt> gaze = StageCamera().Get<GazeAt>()) {
        gaze->SetEnabled(enabled);
    }
}

/// Dialogs and the loading overlay cover the stage, so a tap that arrives has found neither.
bool StageTakesTaps() {
    return MenuMgr::Ins && !GameData::IsGuide;
}

} // namespace

void RotateShipMgr::BackMenu() {
    Audio::Play(SoundMgr::ButtonOff);
    EnableGaze(true);
    StageCamera().SetLocalPosition(OldCamPos);
    StageCamera().SetLocalRotation(oldCamRotation);
    GetNode()->SetActive(false);
    MenuMgr::Ins->SetBackCallBack(nullptr);
    MenuMgr::Ins->CameraReset();
    // The two lists pair up by index, so Something must not change while the showroom is open.
    for (std::size_t i = 0; i < Something.size(); ++i) {
        Something[i]->SetActive(SomethingVisibel.at(i));
    }
}

void RotateShipMgr::Share() {
    Audio::Play(SoundMgr::ButtonOn);
    ShareMediator::Instance()->ShareWithNative("Skarnell", GetNode()->Parent(), ShipShare);
}

void RotateShipMgr::OnCreate() {
    ShareMediator::Instance()->OnShareBegin.Join(this, [this] { ShowSharing(true); });
    ShareMediator::Instance()->OnShareEnd.Join(this, [this] { ShowSharing(false); });
}

void RotateShipMgr::OnEnable() {
    SomethingVisibel.clear();
    for (const Ref<Node>& node : Something) {
        SomethingVisibel.push_back(node->Active());
        node->SetActive(false);
    }
    MenuMgr::Ins->SetBackCallBack({this, &RotateShipMgr::BackMenu});
    MenuMgr::Ins->CameraChange();
    MenuMgr::Ins->SetSomethingVisible(true);
    ShowSharing(false);
    Audio::Stop(SoundMgr::TavernSound);
    Audio::Stop(SoundMgr::DockSound);

    EnableGaze(false);
    OldCamPos = StageCamera().LocalPosition();
    oldCamRotation = StageCamera().LocalRotation();
    speed = Vec2(0);
    Dragging = false;
    orbit = Opening;
    TurnBy(Vec2(0));
}

void RotateShipMgr::OnAfterFrame() {
    // Taking the sum and zeroing it makes speed the motion of the latest frame alone, so a finger
    // that rests before it lifts leaves no coasting. A move of 0.3 screens gives 540, cut to 500
    // degrees a second for yaw.
    const Vec2 moved = std::exchange(dragged, Vec2(0));
    if (Dragging) {
        speed = moved * FlingPerScreen;
        speed.x = Clamp(speed.x, -FastestYaw, FastestYaw);
    } else if (speed != Vec2(0)) {
        // The frame's seconds are the exponent, so the decay does not depend on the frame rate: at
        // a rate of 0.135, a yaw of 400 falls to 54 in a second.
        speed *= glm::pow(Vec2(1, 2) * DecelerationRate, Vec2(Time::UnscaledDelta()));
        // An axis slower than one degree a second stops, where the decay alone would creep on.
        speed *= glm::step(1.0f, glm::abs(speed));
        TurnBy(speed * Time::UnscaledDelta());
    }
}

void RotateShipMgr::OnDrag(const Pointer& pointer) {
    const Vec2 moved = pointer.Delta / Vec2(Window::Size());
    dragged += moved;
    TurnBy(moved * DegreesPerScreen);
}

void RotateShipMgr::ShowSharing(bool sharing) const {
    Buttons->SetActive(!sharing);
    ShareText->SetActive(sharing);
}

void RotateShipMgr::TurnBy(Vec2 degrees) {
    orbit.Yaw += degrees.x;
    orbit.Pitch -= degrees.y;
    // SetPos writes the clamped pitch back into orbit, so a drag past a limit stores no excess to
    // undo on the way back.
    orbit.SetPos(StageCamera(), MenuMgr::Ins->ShipPos->Position());
}

void TouchShipMgr::OnTap(const Pointer&) {
    if (StageTakesTaps() && !MenuHooks::Fleet.IsShipDetailAnimating() && MenuMgr::Ins->ShipsDetailCamPanel->Active() &&
        !MenuMgr::Ins->RotateShipPanel->Active()) {
        Audio::Play(SoundMgr::ButtonOn);
        MenuMgr::Ins->ChangeShipSkin(*Get<ShipSkin>());
        MenuMgr::Ins->RotateShipPanel->SetActive(true);
    }
}

void TouchCaptainMgr::OnTap(const Pointer&) {
    if (StageTakesTaps() && MenuMgr::Ins->CapainCanTouch) {
        MenuMgr::Ins->RandomPlayCaptainAnim(true);
    }
}
