/*
 * Shows the seconds left and plays a short flash when a reload ends.
 */
#include "ui/battle/controls/status/ReloadPip.h"

#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER(ReloadPip);

namespace {

constexpr float FlashSeconds = 0.5f;

} // namespace

void ReloadPip::SetSecondsLeft(float seconds) {
    // Only a step from above zero to exactly zero flashes, so a pip that starts out loaded, or
    // stays at zero, does not.
    if (std::exchange(curCD, seconds) > 0 && seconds == 0) {
        ICool();
    }
    CDText->SetText(std::to_string(CeilToInt(seconds)));
    CDText->GetNode()->SetActive(seconds > 0);
}

void ReloadPip::ICool() {
    Tween::KillOf(this);
    Tween::Number(this, 0, 1, FlashSeconds, [this](float k) {
        Fx->GetNode()->SetActive(k < 1);
        Fx->GetNode()->SetLocalScale(1 + k);
        Fx->SetAlpha(1 - k);
    }).SetEase(Ease::Linear);
}
