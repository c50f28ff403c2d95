#pragma once

#include "engine/scene/Node.h"

class Menu1Ship;

/// Drives an enemy ship of the idle sea, which lies where it appeared and turns only to fire.
class Menu1EAI : public Component {
    REFLECT(Menu1EAI, Component);

    void OnEnable() override;
    void OnStart() override;
    void OnAfterFrame() override;
    void OnDisable() override;

    Task<> IAct();
    Task<> IAttack(Ref<Node> target);

    Ref<Menu1Ship> ms;
    /// Its sinking has been reported.
    bool die = false;
};
