#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Node.h"

class ShipControl;

/// The base of blasts: something of one ship's that strikes whatever enters its collider, each thing once.
class AreaEffect : public Component, public ContactListener {
public:
    void OnContact(Collider& other) final;

protected:
    /// Strikes an enemy ship, sets off an enemy mine, and on the AI holder bursts an enemy torpedo.
    virtual void Strike(Collider& other);
    virtual void StrikeEnemy(ShipControl& enemy) = 0;

    /// Whose it is. Without one it strikes nothing.
    Ref<ShipControl> SC;

private:
    REFLECT(AreaEffect, Component);

    std::vector<Ref<Node>> hasHit;
};
