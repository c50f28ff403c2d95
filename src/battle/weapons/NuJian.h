#pragma once

#include "battle/weapons/Swivel.h"

class ShipControl;

/// A ship's crossbow.
class NuJian : public Swivel {
public:
    /// Locks only within the ship's sub-weapon range.
    bool LockTarget(const ShipControl& ship, const Ref<Node>& target);

    /// The last lock failed for the distance.
    bool IsTooFar() const { return isTooFar; }

    /// The look and sound of one shot.
    void Fire();

    /// The template of its bolts.
    Ref<Node> Bolt;
    /// The bolt that rests on it, where the flying ones start.
    Ref<Node> JianPos;

    void OnEnable() override;

private:
    REFLECT(NuJian, Swivel, Fields(Bolt, JianPos));

    Task<> IReload();

    bool isTooFar = false;
};
