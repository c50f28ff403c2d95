#pragma once

#include "battle/pickups/Pickup.h"

/// A battle item on the sea.
class Item : public Pickup {
public:
    void Init(float x, float z);

    /// Flies to the ship, and removes itself.
    void BeCatche(const Ref<ShipControl>& ship);

private:
    REFLECT(Item, Pickup, Fields(LightFx, Model, FlyFx, CatchFx));

    Task<> ICatch(Ref<ShipControl> ship);

    Ref<Node> LightFx;
    Ref<Node> Model;
    Ref<Node> FlyFx;
    Ref<Node> CatchFx;
};
