#pragma once

#include "engine/scene/Node.h"

/// Moves its rectangle out of the way on a screen with a notch.
class NotchShift : public Component {
public:
    void OnStart() override;

private:
    REFLECT(NotchShift, Component, Fields(By, StaysForNewPlayers));

    Vec2 By{0};
    /// The new-player tutorial lays its hints over the unshifted controls.
    bool StaysForNewPlayers = false;
};
