#pragma once

#include "engine/scene/Node.h"

#include <array>

class HuSongExtent;

/// The route of the escorted ship: a smooth curve through the places of this node's children, of which it needs two
/// or more. A progress runs from 0 at the first to 1 at the last.
class HuSongPath : public Component {
public:
    struct WayPoint {
        Vec3 position{0};
        /// The control points before and after it.
        Vec3 inTangent{0};
        Vec3 outTangent{0};
        /// From the start, along the curve.
        float distance = 0;
        /// The progress at which it lies.
        float t = 0;
    };
    using ControlPoints = std::array<Vec3, 4>;

    static inline Ref<HuSongPath> Ins;

    static Vec3 CalculateBezier(float t, const ControlPoints& points);

    Vec3 GetPositionForward(float p) const;
    /// The curve is the same whichever way it is sailed.
    Vec3 GetPositionBackward(float p) const { return GetPositionForward(p); }
    Quat GetRotation(float p) const;
    Ref<Node> LastPoint() const { return GetNode()->Child(GetNode()->ChildCount() - 1); }

    std::vector<WayPoint> WayPoints;
    /// Close enough together to be drawn as a line.
    std::vector<Vec3> RenderWayPoints;
    float TotalDistance = 0;
    float HalfDistance = 0;
    /// The progress of the halfway flag.
    float CenterPercent = 0;
    Ref<Node> CenterFlag;

    void OnCreate() override;
    void OnStart() override;

private:
    REFLECT(HuSongPath, Component, Fields(Extent, CenterFlag, KeyPointIndex, LineDivision));

    /// A place on the curve: the segment that holds it, and how far along that it lies.
    struct Place {
        ControlPoints Segment;
        float Along;
    };

    void LayWayPoints();
    void Measure();
    ControlPoints SegmentTo(size_t end) const;
    Place Locate(float p) const;

    Ref<HuSongExtent> Extent;
    /// The child at which the halfway flag stands, from 0.
    int KeyPointIndex = 0;
    /// The pieces in which the route is drawn.
    int LineDivision = 100;
};
