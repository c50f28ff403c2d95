#pragma once

#include "engine/core/maths/Math.h"

/// What weapons can aim at: a ship or the boss.
class ICenter {
public:
    virtual ~ICenter() = default;

    /// The aim point, in the world.
    Vec3 Center{0};

    /// The hull's width, height and length, over which a salvo spreads.
    Vec3 Size{0};
};
