/*
 * Runs one endless spin on its node from OnEnable until OnDisable.
 */
#include "ui/economy/currency/TurningGlow.h"

#include "engine/scene/Register.h"

REGISTER(TurningGlow);

namespace {

constexpr float HalfTurn = 180;

} // namespace

void TurningGlow::OnEnable() {
    turning.Kill();
    GetNode()->SetLocalEuler({0, 0, 0});
    // Each loop adds to the last, 0 to 180 and then 180 to 360, so the glow does not jump back.
    turning = Tween::Spin(GetNode(), {0, 0, HalfTurn}, HalfTurnSeconds)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopKind::Accumulate);
}

void TurningGlow::OnDisable() {
    turning.Kill();
}
