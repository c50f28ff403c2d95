#pragma once

#include "engine/scene/Node.h"

/// Carries the picture of the main guns' arcs along with the own ship.
class GuideMainGunExtend : public Component {
public:
    void OnFrame() override;

private:
    REFLECT(GuideMainGunExtend, Component);
};
