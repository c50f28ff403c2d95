/*
 * Switches a menu mark between hidden, a hopping icon, a pulsing icon and a "new" tag. Show may be
 * called again at any time, so it first undoes what the last call left behind and then starts at
 * most one endless tween.
 */
#include "ui/menu/main_panel/UpgradeMarkUI.h"

#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/draw/Sprite.h"

REGISTER(UpgradeMarkUI);

namespace {
constexpr Vec2 RestPosition{50, 58};
constexpr float RestScale = 0.5f;
constexpr float PulseScale = 0.65f;
constexpr float HopY = 78;
constexpr float SwingSeconds = 0.5f;
} // namespace

void UpgradeMarkUI::Show(News news) {
    const Ref<Node> icon = StateIcon->GetNode();
    // The old tween goes first, or it would keep moving the icon after the reset. Both scale and
    // position are reset because either may have been left halfway.
    Tween::KillOf(icon);
    icon->SetLocalScale(RestScale);
    StateIcon->GetRect()->SetLocalPosition(RestPosition);
    icon->SetActive(news == News::CanUpgrade || news == News::CanAcquire);
    NewTag->SetActive(news == News::Unseen);

    if (news == News::CanUpgrade) {
        StateIcon->SetSprite(StateSpr1);
        Tween::MoveLocalY(icon, HopY, SwingSeconds).SetLoops(Tween::Endless, LoopKind::PingPong);
    } else if (news == News::CanAcquire) {
        StateIcon->SetSprite(StateSpr2);
        Tween::Scale(icon, PulseScale, SwingSeconds).SetLoops(Tween::Endless, LoopKind::PingPong);
    }
}
