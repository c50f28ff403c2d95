/*
 * Counts the fingers on a control and tweens its press scale as they come and go.
 */
#include "engine/ui/controls/Control.h"

#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"

REGISTER(Control);

void Control::SetInteractable(bool value) {
    interactable = value;
    GetRect()->Greyed = !interactable && greyWhenDisabled;
}

void Control::SetGreyWhenDisabled(bool value) {
    greyWhenDisabled = value;
    // Runs the other setter with the same value, so that Greyed is worked out again.
    SetInteractable(interactable);
}

void Control::OnPress(const Pointer&) {
    ++fingers;
    ScaleTo(interactable ? HeldScale : 1);
}

void Control::OnRelease(const Pointer&) {
    // Stays at 0 when a release follows OnDisable, which has already reset the count.
    fingers = std::max(fingers - 1, 0);
    if (!IsHeld()) {
        ScaleTo(1);
    }
}

void Control::OnDisable() {
    if (std::exchange(fingers, 0) > 0) {
        ScaleTo(1);
    }
}

void Control::ScaleTo(float scale) {
    constexpr float Duration = 0.07F;
    const Ref<Rect> area = GetRect();
    // Ends the running scale tween first, so that a quick release does not compete with the press.
    Tween::KillOf(this);
    Tween::Number(this, area->PressScale, scale, Duration, [area](float now) { area->PressScale = now; }).Unscaled();
}
