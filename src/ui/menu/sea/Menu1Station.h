#pragma once

#include "engine/scene/Node.h"

/// Keeps an anchor of the idle sea's fleet near its place on the ring, with a slow drift fore and aft.
class Menu1Station : public Component {
public:
    /// While set, the anchor stays where it is in the world, and the ring moves on without it.
    void SetHeld(bool held);

private:
    REFLECT(Menu1Station, Component);

    void OnStart() override;
    void OnFrame() override;
    Task<> IOff();

    /// Its place in the scene, and the place that it is drawn to.
    Vec3 pspos{0};
    Vec3 offset{0};
    std::optional<Vec3> heldAt;
};
