/*
 * Turns a swipe into a yaw of the camera's node, kept within MaxAngle, and eases it back to 0
 * while nothing is held.
 */
#include "ui/menu/sea/Menu1Rotate.h"

#include "engine/core/time/Time.h"
#include "engine/os/Window.h"
#include "engine/scene/Register.h"
#include "engine/ui/input/ShapeTaps.h"

REGISTER(Menu1Rotate);

namespace {

constexpr float MaxAngle = 45;
constexpr float DegreesPerScreen = 180;
// Two seconds from the limit back to the middle.
constexpr float ReturnRate = MaxAngle / 2;

} // namespace

bool Menu1Rotate::CatchesTouch(Vec2 screenPoint) const {
    const Ref<Node> shape = ShapeTaps::NodeAt(screenPoint);
    return !shape || !shape->Get<PressListener>();
}

void Menu1Rotate::OnPress(const Pointer&) {
    held = true;
}

void Menu1Rotate::OnRelease(const Pointer&) {
    held = false;
}

void Menu1Rotate::OnDrag(const Pointer& pointer) {
    // A quarter of the screen's width gives 45 degrees, the whole way from the middle to the
    // limit.
    SetYaw(ry + pointer.Delta.x / static_cast<float>(Window::Size().x) * DegreesPerScreen);
}

void Menu1Rotate::OnFrame() {
    if (!held) {
        SetYaw(MoveTowards(ry, 0, ReturnRate * Time::Delta()));
    }
}

void Menu1Rotate::OnDisable() {
    // Otherwise a release missed while disabled would keep the view from swinging back.
    held = false;
}

void Menu1Rotate::SetYaw(float degrees) {
    ry = Clamp(degrees, -MaxAngle, MaxAngle);
    CamO->SetLocalRotation(FromYaw(ry));
}
