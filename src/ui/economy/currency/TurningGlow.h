#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

/// The glow behind a shop offer, which turns half round every 8 seconds (or as its template says) for as long as it
/// is shown, starting upright each time.
class TurningGlow : public Component {
private:
    REFLECT(TurningGlow, Component, Optional(HalfTurnSeconds));

    float HalfTurnSeconds = 8;

    void OnEnable() override;
    void OnDisable() override;

    Tween turning;
};
