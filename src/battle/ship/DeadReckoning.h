#pragma once

#include "engine/scene/Node.h"

/// Moves a ship that is steered on another client: it carries each received pose a little into the future, and
/// blends the ship there from where it stands.
class DeadReckoning {
public:
    /// A pose that is older than this many seconds is worthless.
    static constexpr float OldestPose = 1;

    /// Where a ship that keeps its speed and its turn rate will be.
    static Vec3 Carry(Vec3 position, float yaw, float speed, float turnRate, float seconds);

    /// Starts a blend from where the ship stands, for a pose that is `delay` seconds old.
    void Aim(const Node& ship, Vec3 position, float yaw, float speed, float turnRate, float delay);

    /// Makes the ship's present pose both ends of the blend.
    void Hold(const Node& ship);

    void Advance(Node& ship, float speed, float seconds);

    float NetDelay() const { return netDelay; }

private:
    float netDelay = 0;
    float netDur = 0;
    Vec3 originPos{0};
    Vec3 targetPos{0};
    Quat originRotate{1, 0, 0, 0};
    Quat targetRotate{1, 0, 0, 0};
};
