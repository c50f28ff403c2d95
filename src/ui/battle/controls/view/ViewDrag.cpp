/*
 * Turns swipes into a spin that dies away over InertiaDur seconds. The pointer handlers only
 * record its speed; a subclass applies it to a rig by calling InertiaRotate each frame.
 */
#include "ui/battle/controls/view/ViewDrag.h"

#include "data/GameData.h"
#include "engine/core/time/Time.h"
#include "engine/os/Device.h"
#include "engine/scene/Register.h"

REGISTER(ViewDrag);

namespace {

/// A spin up to this does not turn the view.
constexpr float MinRS = 1;
constexpr float ReferenceDpi = 326;

} // namespace

float ViewDrag::GetDpiScale() {
    const float dpi = Device::DotsPerInch();
    return dpi > 0 ? ReferenceDpi / dpi : 1;
}

void ViewDrag::OnPress(const Pointer&) {
    if (Time::Scale() != 0) {
        flock = false;
        rotateSpeed = 0;
        rsd = InertiaDur;
    }
}

void ViewDrag::OnDrag(const Pointer& pointer) {
    if (Time::Scale() == 0) {
        return;
    }
    if (std::exchange(sampleFrame, Time::FrameCount()) != Time::FrameCount()) {
        movedThisFrame = 0;
    }
    movedThisFrame += pointer.Delta.x;
    const float widthsPerSecond = SafeDivide(movedThisFrame, Time::Delta() * SwipeWidth());
    const float sample = widthsPerSecond * RotateScale * GetDpiScale() * GameData::ViewRotateScale;
    // A sample weaker than the spin that is left is dropped, so a slowing finger does not brake
    // the view. A speed of 100 with 0.4 seconds left counts as 40, which a sample of 50 replaces.
    if (std::abs(sample) > std::abs(rotateSpeed * rsd)) {
        rotateSpeed = sample;
        rsd = InertiaDur;
    }
}

void ViewDrag::OnRelease(const Pointer&) {
    flock = true;
}

void ViewDrag::InertiaRotate(Node& rig) {
    if (std::abs(rotateSpeed) > MinRS) {
        rig.Turn(Axis::Up, rotateSpeed * rsd * Time::Delta());
        rsd = std::max(rsd - Time::Delta(), 0.0f);
    }
}
