#pragma once

#include "engine/ui/Image.h"

/// A filled regular polygon whose corners lie at a share of the radius each, as in a chart of several values. The
/// first corner is at the top, and the rest follow clockwise. It is painted with the middle of its sprite.
class RadarImage : public Image {
public:
    /// From 0 at the centre to 1 at the rim; missing ones count as 0.
    std::vector<float> Distances;
    int Corners = 5;

    void Paint(Painter& painter, const Bounds& bounds) override;

private:
    REFLECT(RadarImage, Image, Fields(Distances, Corners), OwnsNode());
};
