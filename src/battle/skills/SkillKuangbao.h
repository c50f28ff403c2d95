#pragma once

#include "engine/scene/Node.h"

class ShipControl;

/// The aura that follows a ship for as long as it rages.
class SkillKuangbao : public Component {
public:
    void Init(const Ref<ShipControl>& ship);

    void OnAfterFrame() override;

private:
    REFLECT(SkillKuangbao, Component);

    Ref<ShipControl> shipControl;
};
