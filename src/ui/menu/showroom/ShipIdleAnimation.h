#pragma once

#include "engine/scene/Node.h"

/// The bob and rock of a ship that is only there to be looked at.
class ShipIdleAnimation1 : public Component {
public:
    /// For a model that is shown at another size.
    void SetAnimationScale(float scale) { radiusHorizental *= scale; }

protected:
    void OnCreate() override;
    /// In the AR viewer: the bow wave and, on the ships that burn, the fires of that scene.
    void InitARShip();
    void OnStep() override;

private:
    REFLECT(ShipIdleAnimation1, Component);

    Ref<Node> bodys;
    float radian = 0;
    /// The height of the bob.
    float radiusHorizental = 0.3f;
};

/// The same for the player's ships, whose flag also shows the emblem of the player's clan.
class ShipIdleAnimation : public ShipIdleAnimation1 {
    REFLECT(ShipIdleAnimation, ShipIdleAnimation1);

    void OnFrame() override;

    /// The emblem that the flag shows.
    std::optional<int> region;
};
