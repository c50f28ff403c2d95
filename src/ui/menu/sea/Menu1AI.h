#pragma once

#include "engine/scene/Node.h"

class Menu1Ship;

/// Drives an own ship of the idle sea: it stops for an enemy in range, sinks it and sails on. It never sinks itself.
class Menu1AI : public Component {
public:
    bool Attacking() const { return attacking; }

private:
    REFLECT(Menu1AI, Component);

    void OnStart() override;
    void OnFrame() override;

    Ref<Node> FindTarget() const;
    void SetAttacking(bool value);
    Task<> IAct();
    Task<> IAttack(Ref<Node> target);

    Ref<Menu1Ship> ms;
    bool attacking = false;
};
