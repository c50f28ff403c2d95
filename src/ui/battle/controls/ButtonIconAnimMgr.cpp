/*
 * Flashes an icon with a task that scales and fades it frame by frame. PlayAnim remembers the icon
 * and its scale; PutBack restores that scale and hides the icon after the flash, before a new one
 * and on enabling.
 */
#include "ui/battle/controls/ButtonIconAnimMgr.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"

REGISTER(ButtonIconAnimMgr);

namespace {

constexpr float FlashSeconds = 0.25f;
constexpr float Growth = 4.5f;
constexpr float FirstAlpha = 0.6f;

} // namespace

void ButtonIconAnimMgr::PlayAnim(const Ref<Image>& icon) {
    // Stop and put back before reading the scale: an icon caught in mid-flash at twice its size
    // would otherwise keep that as its new base.
    flashing.Stop();
    PutBack();
    Icon = icon;
    OScale = icon->GetNode()->LocalScale().x;
    flashing = Start(IAnim());
}

Task<> ButtonIconAnimMgr::IAnim() {
    Icon->GetNode()->SetActive(true);
    for (float t = 0; t < FlashSeconds;) {
        t += Time::Delta();
        // Halfway through, the icon has 2.75 times its own scale and an alpha of 0.3.
        Icon->GetNode()->SetLocalScale(OScale * Lerp(1.0f, Growth, t / FlashSeconds));
        Icon->SetAlpha(Lerp(FirstAlpha, 0.0f, t / FlashSeconds));
        co_await NextFrame();
    }
    PutBack();
}

void ButtonIconAnimMgr::PutBack() {
    if (Icon) {
        Icon->GetNode()->SetLocalScale(OScale);
        Icon->GetNode()->SetActive(false);
    }
}
