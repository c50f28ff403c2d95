/*
 * Ties the captain's touch lock to the panel's life: OnCreate takes it and OnDestroy gives it
 * back, so an override must call the base version.
 */
#include "ui/menu/level_up/Celebration.h"

#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(Celebration);

void Celebration::OnCreate() {
    constexpr float HalfTurnSeconds = 30;
    // Each loop adds another 180 degrees, so the rays turn on without jumping back, a full turn a
    // minute.
    Tween::Spin(Light, {0, 0, 180}, HalfTurnSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Endless, LoopKind::Accumulate);
    if (MenuMgr::Ins) {
        MenuMgr::Ins->SetCapainCanTouch(false);
    }
}

void Celebration::OnDestroy() {
    if (MenuMgr::Ins) {
        MenuMgr::Ins->SetCapainCanTouch(true);
    }
}
