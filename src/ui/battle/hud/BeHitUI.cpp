/*
 * Each enabling plays the clip and starts a task that deactivates the node two seconds later.
 */
#include "ui/battle/hud/BeHitUI.h"

#include "engine/scene/Register.h"
#include "engine/tween/ClipPlayer.h"

REGISTER(BeHitUI);

namespace {

constexpr float ShownSeconds = 2;

} // namespace

void BeHitUI::OnEnable() {
    DarkBanUI->Play("DarkBan");
    Start(Hide());
}

Task<> BeHitUI::Hide() {
    co_await Seconds(ShownSeconds);
    GetNode()->SetActive(false);
}
