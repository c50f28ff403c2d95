#pragma once

#include "engine/scene/Node.h"

/// The step between the menu and the AR viewer: it opens the viewer with the player's current ship and captain.
class ARTransition : public Component {
private:
    REFLECT(ARTransition, Component);

    void OnStart() override;
    Task<> IOpen();
};
