/*
 * Turns the node's children into a chain of cubic Bezier segments, and tells which place and
 * heading belong to a progress on it. The order in `OnCreate` matters: the points are laid, then
 * measured, and only then can the curve be sampled, since `Locate` searches by the measured `t`.
 * `OnStart` passes the finished lengths to `BattleInfo` and the layout to the server.
 */
#include "battle/modes/escort/HuSongPath.h"

#include "battle/flow/Battle.h"
#include "battle/modes/escort/HuSongExtent.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"

REGISTER(HuSongPath);

namespace {

constexpr int PiecesToMeasure = 20;

/// The share of a segment by which the heading looks ahead.
constexpr float LookAhead = 0.1f;

// Adds up 20 straight chords, so a bent segment measures slightly less than its true arc.
float LengthOf(const HuSongPath::ControlPoints& segment) {
    float length = 0;
    Vec3 last = segment.front();
    for (int piece = 1; piece <= PiecesToMeasure; ++piece) {
        const Vec3 point = HuSongPath::CalculateBezier(static_cast<float>(piece) / PiecesToMeasure, segment);
        length += Distance(std::exchange(last, point), point);
    }
    return length;
}

} // namespace

Vec3 HuSongPath::CalculateBezier(float t, const ControlPoints& points) {
    const float rest = 1 - t;
    return points[0] * (rest * rest * rest) + points[1] * (3 * rest * rest * t) + points[2] * (3 * rest * t * t) +
           points[3] * (t * t * t);
}

Vec3 HuSongPath::GetPositionForward(float p) const {
    const Place place = Locate(p);
    return CalculateBezier(place.Along, place.Segment);
}

Quat HuSongPath::GetRotation(float p) const {
    const auto [segment, along] = Locate(p);
    // Near the end of a segment the look-ahead passes 1; the polynomial runs on beyond its last
    // point, so there is still a direction to take.
    return LookRotation(CalculateBezier(along + LookAhead, segment) - CalculateBezier(along, segment));
}

void HuSongPath::OnCreate() {
    // With a single child, `after - before` in `LayWayPoints` would be 0, and the handle a
    // division by zero.
    if (GetNode()->ChildCount() < 2) {
        throw FormatError("an escort path needs two points or more");
    }
    Ins = this;
    LayWayPoints();
    Measure();
    // `at` throws if `KeyPointIndex` names no child.
    CenterFlag->SetPosition(WayPoints.at(KeyPointIndex).position);
    // Both ends are included, so 100 pieces give 101 points.
    for (int piece = 0; piece <= LineDivision; ++piece) {
        RenderWayPoints.push_back(GetPositionForward(SafeDivide(piece, LineDivision)));
    }
}

void HuSongPath::OnStart() {
    const auto route = CfgMgr::GetRecordById<Config::mode3_config>(GameData::MapID);
    const auto totalTime = static_cast<float>(route->full_path_time());
    const Vec3 start = RenderWayPoints.at(0);

    BattleInfo& battle = *BattleInfo::Ins;
    battle.HuSongShipPos = start;
    battle.HuSongShipR = Extent->R;
    battle.TotalTime = totalTime;
    battle.TotalDistance = TotalDistance;
    battle.HalfDistance = HalfDistance;

    Msg::HuSongGameConfig layout;
    layout.set_strongholdx(std::nearbyint(start.x));
    layout.set_strongholdz(std::nearbyint(start.z));
    layout.set_strongholdr(std::nearbyint(Extent->R));
    // The flag's share of the route, as time and rounded up: 0.25 of 250 is 62.5 and gives 63.
    layout.set_midtime(std::ceil(CenterPercent * totalTime));
    layout.set_alltime(totalTime);
    layout.set_starttime(static_cast<float>(route->start_time()));
    layout.set_addtime(static_cast<float>(route->add_time()));
    Battle::SendLayout(layout);
}

void HuSongPath::LayWayPoints() {
    const int last = GetNode()->ChildCount() - 1;
    const auto placeOf = [this](int index) { return GetNode()->Child(index)->Position(); };
    for (int index = 0; index <= last; ++index) {
        // The curve passes each point parallel to the line between its neighbours.
        const int before = std::max(index - 1, 0);
        const int after = std::min(index + 1, last);
        // An inner point spans two steps, so its handle is a sixth of the line between its
        // neighbours; an end point spans one and takes a third. Points at 0, 30 and 60 on a line
        // all get a handle of 10.
        const Vec3 handle = (placeOf(after) - placeOf(before)) / static_cast<float>(3 * (after - before));
        const Vec3 position = placeOf(index);
        WayPoints.push_back({.position = position, .inTangent = position - handle, .outTangent = position + handle});
    }
}

void HuSongPath::Measure() {
    for (size_t index = 1; index < WayPoints.size(); ++index) {
        TotalDistance += LengthOf(SegmentTo(index));
        WayPoints[index].distance = TotalDistance;
    }
    // The shares need the total, hence a second pass. Segments of 100 and 300 give a `t` of 0,
    // 0.25 and 1.
    for (WayPoint& point : WayPoints) {
        point.t = SafeDivide(point.distance, TotalDistance);
    }
    HalfDistance = WayPoints.at(KeyPointIndex).distance;
    CenterPercent = SafeDivide(HalfDistance, TotalDistance);
}

HuSongPath::ControlPoints HuSongPath::SegmentTo(size_t end) const {
    const WayPoint& from = WayPoints[end - 1];
    const WayPoint& to = WayPoints[end];
    return {from.position, from.outTangent, to.inTangent, to.position};
}

HuSongPath::Place HuSongPath::Locate(float p) const {
    size_t end = 1;
    // Stops at the last segment at the latest, so a progress of 1 lies at its end. With a `t` of
    // 0, 0.25 and 1, a progress of 0.25 already belongs to the second segment, at its start.
    while (end + 1 < WayPoints.size() && WayPoints[end].t <= p) {
        ++end;
    }
    return {SegmentTo(end), InverseLerp(WayPoints[end - 1].t, WayPoints[end].t, p)};
}
