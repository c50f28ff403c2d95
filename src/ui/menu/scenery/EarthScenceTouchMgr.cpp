/*
 * Lets the player turn the Earth by dragging or with two buttons, zoom it with two fingers, and
 * watch the camera fly to a spot and back. The pointer handlers record the input and apply drags
 * and zoom at once, while OnAfterFrame does the button turning and the coasting after a drag. Sep
 * holds the running flight and isBig says that the view is flown in; either one blocks turning and
 * zooming by hand.
 */
#include "ui/menu/scenery/EarthScenceTouchMgr.h"

#include "engine/core/time/Time.h"
#include "engine/os/Window.h"
#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"

REGISTER(EarthScenceTouchMgr);
REGISTER(EarthTouchShipMgr);
REGISTER(EarthRotate);

namespace {

constexpr float FarZ = -130;
constexpr float NearZ = -90;
constexpr float ZoomPerPixel = 0.05f;
constexpr float FlyInSeconds = 2;
constexpr float FlyOutSeconds = 1.2f;
constexpr float DegreesPerScreen = 90;
constexpr float ButtonTurnRate = 50;
constexpr float FastestCoast = 5;

// A hidden button must not catch a press, hence the check of its node.
bool IsOn(const Ref<Rect>& button, const Pointer& pointer) {
    return button->GetNode()->Active() && button->ContainsScreenPoint(pointer.Position);
}

} // namespace

void EarthScenceTouchMgr::MoveTo(Vec3 targetR, Vec3 targetPos) {
    Fly(Tween::Sequence(this)
            .Then(Tween::Rotate(Earth, targetR, FlyInSeconds))
            .With(Tween::Move(Cam, targetPos, FlyInSeconds)),
        true);
}

// Only the camera goes back; the Earth keeps the rotation it was given.
void EarthScenceTouchMgr::Reset() {
    Fly(Tween::Move(Cam, {0, 0, FarZ}, FlyOutSeconds), false);
}

void EarthScenceTouchMgr::OnCreate() {
    Ins = this;
    CheckBtnVisible();
}

void EarthScenceTouchMgr::OnAfterFrame() {
    // Emptied before the early return, so that movement from a blocked frame isn't counted later.
    const Vec2 turned = std::exchange(dragged, Vec2(0));
    if (Sep || isBig || fingers.IsScaling()) {
        return;
    }
    if (rotateState != 0) {
        Earth->Turn(Axis::Forward, rotateState * ButtonTurnRate * Time::Delta());
    } else if (Dragging) {
        // OnDrag has already turned the Earth by this amount; here it only becomes the coasting
        // speed, at most 5 degrees per frame on each axis.
        speed = glm::clamp(turned, -FastestCoast, FastestCoast);
    } else {
        // Raising the rate to the elapsed time makes the slowdown per second the same at any frame
        // rate.
        speed *= std::pow(DecelerationRate, Time::UnscaledDelta());
        TurnBy(speed);
    }
}

void EarthScenceTouchMgr::OnPress(const Pointer& pointer) {
    speed = Vec2(0);
    fingers.Press(pointer);
    if (!fingers.IsScaling()) {
        // The left button gives 1, the right one -1, and a press elsewhere 0, which leaves the
        // turning to drags.
        rotateState = static_cast<float>(IsOn(LeftBtn, pointer)) - static_cast<float>(IsOn(RightBtn, pointer));
    }
}

void EarthScenceTouchMgr::OnRelease(const Pointer& pointer) {
    rotateState = 0;
    fingers.Release(pointer);
}

void EarthScenceTouchMgr::OnDragBegin(const Pointer&) {
    Dragging = true;
}

void EarthScenceTouchMgr::OnDrag(const Pointer& pointer) {
    // Called before the early return, so the finger tracking also gets moves made during a flight.
    const float spread = fingers.Move(pointer);
    if (Sep || isBig) {
        return;
    }
    if (fingers.IsScaling()) {
        Vec3 position = Cam->LocalPosition();
        position.z = Clamp(position.z + spread * ZoomPerPixel, FarZ, NearZ);
        Cam->SetLocalPosition(position);
    } else if (rotateState == 0) {
        // A drag across the full width or height turns the Earth by 90 degrees.
        const Vec2 degrees = pointer.Delta / Vec2(Window::Size()) * DegreesPerScreen;
        dragged += degrees;
        TurnBy(degrees);
    }
}

void EarthScenceTouchMgr::OnDragEnd(const Pointer&) {
    Dragging = false;
}

void EarthScenceTouchMgr::Fly(const Tween& flight, bool endsZoomed) {
    Sep.Kill();
    Sep = flight.OnComplete(this, [this, endsZoomed] {
        isBig = endsZoomed;
        // Cleared before the buttons are updated, since they all stay hidden while a flight is
        // held.
        Sep = nullptr;
        CheckBtnVisible();
    });
    CheckBtnVisible();
}

void EarthScenceTouchMgr::CheckBtnVisible() const {
    Btn->SetActive(!Sep && isBig);
    LeftBtn->GetNode()->SetActive(!Sep && !isBig);
    RightBtn->GetNode()->SetActive(!Sep && !isBig);
}

void EarthScenceTouchMgr::TurnBy(Vec2 degrees) const {
    Earth->Turn(Axis::Up, -degrees.x);
    Earth->Turn(Axis::Right, degrees.y);
}

// One round lasts 44 seconds: two pauses of 2 and two turns of 20.
void EarthRotate::OnStart() {
    constexpr float Pause = 2;
    constexpr float TurnSeconds = 20;
    Tween::Sequence(this)
        .Wait(Pause)
        .Then(Tween::Spin(GetNode(), Vec3(180), TurnSeconds))
        .Wait(Pause)
        .Then(Tween::Spin(GetNode(), Vec3(90), TurnSeconds))
        .SetLoops(Tween::Endless);
}
