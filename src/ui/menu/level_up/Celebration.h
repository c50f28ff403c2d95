#pragma once

#include "engine/scene/Node.h"

/// What the full-screen level-up panels share: turning rays, and a captain who cannot be touched meanwhile. The
/// template's clip ends the panel.
class Celebration : public Component {
public:
    void End() { GetNode()->Destroy(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    REFLECT(Celebration, Component, Fields(Light), Actions(End));

    Ref<Node> Light;
};
