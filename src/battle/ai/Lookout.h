#pragma once

#include "engine/scene/Node.h"

class ShipControl;

/// One ship, as a bot saw it at the start of its cycle.
struct Sighting {
    /// With a clear line, and within the range of the main guns.
    bool IsExposed() const { return !IsBlocked && !IsOutOfRange; }

    Ref<ShipControl> Ship;
    float Distance = 0;
    /// Land lies between.
    bool IsBlocked = false;
    bool IsOutOfRange = false;
};

/// What a bot knows of the ships afloat. Both lists are in the order of the roster.
class Lookout {
public:
    /// Whether land lies within `length` of `from`, in the direction of `to`.
    static bool IsLineBlocked(Vec3 from, Vec3 to, float length);

    void Scan(const ShipControl& own);

    /// Equally distant ones keep their order.
    std::vector<Sighting> EnemiesNearestFirst() const;

    /// Those that can be targeted.
    std::vector<Sighting> Enemies;
    /// The bot's own ship is among them.
    std::vector<Sighting> Friends;
};
