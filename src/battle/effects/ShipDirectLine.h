#pragma once

#include "engine/scene/Node.h"

class LineRenderer;
class ShipControl;

/// The line on the water that shows where the helm is taking the own ship.
class ShipDirectLine : public Component {
public:
    static inline Ref<ShipDirectLine> Ins;

    /// Above 0 to the right, below 0 to the left.
    int Direct = 0;

    void OnCreate() override;
    void OnAfterFrame() override;

private:
    REFLECT(ShipDirectLine, Component, Fields(LR, R, PointCount));

    /// Ships differ in length, and a line that starts under the hull is hidden by it when the bow faces the camera.
    void StartAtBow(const ShipControl& ship);
    /// With x to the ship's right and y ahead.
    std::vector<Vec3> Points() const;

    Ref<LineRenderer> LR;
    /// The radius of the curve, and the length of the straight line.
    float R = 30;
    int PointCount = 10;
    /// Between the stem and the line's first chevron, in world units.
    static constexpr float BowGap = 1;
};
