#pragma once

#include "battle/pickups/Pickup.h"

/// A star of the star mode.
class Star : public Pickup {
public:
    /// Flies there from the map's launch point.
    void Init(int x, int z);

    /// Flies to the ship from wherever it is, and removes itself.
    void BeCatche(const Ref<ShipControl>& ship);

private:
    REFLECT(Star, Pickup, Fields(appearFx, starObj, flyFx, catchFx));

    Task<> IAppear(Vec3 from, Vec3 to);
    Task<> ICatch(Ref<ShipControl> ship);

    Ref<Node> appearFx;
    Ref<Node> starObj;
    Ref<Node> flyFx;
    Ref<Node> catchFx;
};
