#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Node.h"

class ShipControl;

/// What the pooled shots of a ship share. One goes back to the pool when the battle ends or its sender is gone, and on
/// the AI host it moves only twenty times a second.
class Projectile : public Component, public ContactListener {
public:
    const Ref<ShipControl>& Sender() const { return sender; }

    void OnFrame() override;
    void OnContact(Collider& other) override;

protected:
    /// Shows the shot, which has been placed, and starts its flight from `origin`.
    void Begin(const Ref<ShipControl>& ship, Vec3 origin);

    virtual void Fly(float seconds) = 0;
    virtual void Touch(Collider& other) = 0;

    /// Touches the first shape of these layers that lies ahead of where the last such look began or ended.
    void LookAhead(Vec3 direction, float length, LayerMask layers);
    /// The same, along the way that it has just come.
    void LookAlongStep(float length, LayerMask layers);

    /// The ship of a collider, if it is on the "Ship" layer and is an enemy of the sender.
    Ref<ShipControl> EnemyOf(const Collider& other) const;

    /// Moves to the edge of an enemy's standing shield and wears it down. Any other shield gives false.
    bool StrikeShield(const Collider& other, float damage);

    virtual void Recycle();

    Ref<ShipControl> sender;

private:
    REFLECT(Projectile, Component);

    bool IsInFlight() const;

    Vec3 lastPos{0};
    /// Frame time that has not been flown yet.
    float gathered = 0;
    float untilNextStep = 0;
};
