/*
 * Flips a switch and slides its icon to the new side. IsOn changes at once, while the sprite
 * changes only when the slide ends; Init skips the slide. Both stop a running slide first, as it
 * would go on moving the icon.
 */
#include "ui/widgets/SwitchButtonUI.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"

REGISTER(SwitchButtonUI);

namespace {

constexpr float Travel = 35;
constexpr float SlideSeconds = 0.05F;

} // namespace

void SwitchButtonUI::Init(bool isOn) {
    IsOn = isOn;
    C.Stop();
    ShowAtRest();
}

void SwitchButtonUI::ChangeState() {
    IsOn = !IsOn;
    C.Stop();
    C = Start(ISlide());
}

float SwitchButtonUI::RestingX() const {
    return IsOn ? Travel : -Travel;
}

void SwitchButtonUI::ShowAtRest() const {
    Icon->SetSprite(IsOn ? OnSpr : OffSpr);
    Icon->GetRect()->SetLocalPosition({RestingX(), 0});
}

Task<> SwitchButtonUI::ISlide() {
    // Starts where the icon stands, so a change in mid-slide turns back without a jump. On the way
    // from -35 to 35, half of the 0.05 s puts it at 0.
    const float from = Icon->GetRect()->LocalPosition().x;
    for (float elapsed = 0; elapsed < SlideSeconds;) {
        Icon->GetRect()->SetLocalPosition({Lerp(from, RestingX(), elapsed / SlideSeconds), 0});
        // Unscaled, since the settings are also shown while a battle is paused.
        elapsed += Time::UnscaledDelta();
        co_await NextFrame();
    }
    // The loop ends without drawing the end position, so this places the icon there and swaps the
    // sprite.
    ShowAtRest();
}
