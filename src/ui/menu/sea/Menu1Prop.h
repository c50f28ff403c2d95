#pragma once

#include "engine/scene/Node.h"

/// Flotsam of the idle sea, which bobs until the transport comes near and collects it.
class Menu1Prop : public Component {
    REFLECT(Menu1Prop, Component, Fields(Body));

    void OnStep() override;
    void OnFrame() override;

    Ref<Node> Body;
    float radian = 0;
};
