/*
 * Scales the tips up to full size on a press and back down to nothing on release.
 */
#include "ui/fleet/ready/ShipSkillBtn.h"

#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"

REGISTER(ShipSkillBtn);

namespace {

constexpr float GrowSeconds = 0.15F;
constexpr float ShrinkSeconds = 0.08F;

} // namespace

void ShipSkillBtn::OnPress(const Pointer&) {
    ScaleTips(1, GrowSeconds);
}

void ShipSkillBtn::OnRelease(const Pointer&) {
    ScaleTips(0, ShrinkSeconds);
}

void ShipSkillBtn::ScaleTips(float scale, float seconds) {
    // A quick tap releases before the growing ends, so the running tween is stopped first;
    // otherwise two would set the scale at once.
    Tween::KillOf(Tips);
    Tween::Scale(Tips, scale, seconds).SetEase(Ease::Linear);
}
