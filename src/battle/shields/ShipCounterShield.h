#pragma once

#include "engine/scene/Node.h"

class ShipControl;

/// The look of a counter shield, which flashes when its ship is hit. What it does to the damage is the server's affair.
class ShipCounterShield : public Component {
public:
    void Init(const Ref<ShipControl>& ship, float seconds);
    void BeShoot();

    /// Seconds left, and at the start. A second cast can raise the first above the second.
    float Dur = 0;
    float MaxDur = 0;

    void OnAfterFrame() override;

private:
    REFLECT(ShipCounterShield, Component, Fields(BeHit));

    Ref<Node> BeHit;
    Ref<ShipControl> SC;
};
