#pragma once

#include "engine/scene/Node.h"

/// Makes the MainGun beside it fire its barrels in turn.
class MainGunSwitch : public Component {
public:
    void OnStart() override;

private:
    REFLECT(MainGunSwitch, Component, Fields(FireFxs));

    void NextBarrel();

    /// The flash at the mouth of each barrel.
    std::vector<Ref<Node>> FireFxs;
    std::size_t idx = 0;
};
