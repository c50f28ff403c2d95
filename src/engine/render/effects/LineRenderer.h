#pragma once

#include "engine/render/effects/Ribbon.h"

/// A ribbon through given points.
class LineRenderer : public Ribbon {
public:
    LineRenderer() : Ribbon("Unlit") {}

    /// Relative to the node, unless `InWorld`.
    std::vector<Vec3> Points;
    bool InWorld = false;
    /// The length after which its texture repeats; 0 stretches it over the whole line.
    float TileLength = 0;

private:
    REFLECT(LineRenderer, Ribbon, OwnsNode(), Fields(Points, InWorld, TileLength));

    std::vector<Joint> Joints() const override;
};
