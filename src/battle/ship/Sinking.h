#pragma once

#include "engine/scene/Node.h"

/// The ten seconds in which a hull heels over and goes down. Its owner advances it once a frame.
class Sinking {
public:
    /// The hull has the children "Bodys", "shadow" and "ShipTopPoint". Its fire goes out under water.
    Sinking(const Node& hull, Ref<Node> fire);

    bool IsOver() const;
    void Advance(float seconds);

    /// Puts the body back on the water.
    void Refloat() const;

private:
    Ref<Node> body;
    Ref<Node> shadow;
    Ref<Node> fire;
    float fireDepth;
    /// Degrees a second.
    float rollRate;
    float elapsed = 0;
};
