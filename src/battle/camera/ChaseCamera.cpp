#include "battle/camera/ChaseCamera.h"

#include "battle/camera/LandSight.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/CameraGray.h"
#include "engine/scene/Register.h"

REGISTER(ChaseCamera);

namespace {

constexpr float HeightPerMast = 1.8f;
constexpr float DistancePerHeight = 1.2f;
/// Where the rail ends near the ship, as a share of its length from the look point. Half-way in, the whole ship still
/// fits on the screen, on about a third of it; a quarter of the way from the masthead, its sails cover more than half.
constexpr float NearestShare = 0.5f;

/// The share of the rail that it is drawn in or let out in a frame, which is also the room that it needs round it.
constexpr float RailStep = 0.25f;

/// The share of the remaining way that it moves in a second.
constexpr float EaseRate = 5;

} // namespace

void ChaseCamera::HideCamGray() {
    camGray->SetEnabled(false);
}

void ChaseCamera::OnCreate() {
    cam = GetNode()->Find<Camera>("Camera");
    camGray = cam->Get<CameraGray>();
}

void ChaseCamera::Mount(const Node& ship) {
    STP = ship.Find("ShipTopPoint");
    const Vec3 top = STP->Position();
    const float height = HeightPerMast * top.y;
    GetNode()->SetPosition({top.x, height, top.z});
    GetNode()->SetRotation(ship.Rotation());

    slpos = {0, 0, -DistancePerHeight * height};
    lalpos = {0, top.y - height, 0};
    clal = Lerp(lalpos, slpos, NearestShare);
    maxMove = Distance(slpos, clal);
    moveK = 0;
}

void ChaseCamera::Follow(const Node& ship) {
    GetNode()->SetPosition(Flat(ship.Position()) + Axis::Up * GetNode()->Position().y);
}

void ChaseCamera::AvoidObstacles(Vec3 shift) {
    // Land that hides the ship from the nearest place too is not escaped by drawing in, which would only bring the
    // camera under the palms; then it keeps clear of the land alone.
    sightCounts = !LandHidesShipFrom(clal);
    Vec3 goal = OnRail();
    if (moveK != 1 && IsBlocked(goal)) {
        moveK = std::min(moveK + RailStep, 1.0f);
        goal = OnRail();
    } else if (moveK != 0) {
        moveK = std::max(moveK - RailStep, 0.0f);
        goal = IsBlocked(OnRail()) ? goal : OnRail();
    }
    Node& camera = *cam->GetNode();
    camera.SetLocalPosition(Lerp(camera.LocalPosition(), goal + shift, EaseRate * Time::Delta()));
    camera.LookAt(GetNode()->ToWorld(lalpos));
}

bool ChaseCamera::IsBlocked(Vec3 place) const {
    const float room = maxMove * RailStep;
    return LandSight::Crowds(GetNode()->ToWorld(place), room) || (sightCounts && LandHidesShipFrom(place));
}

bool ChaseCamera::LandHidesShipFrom(Vec3 place) const {
    const Vec3 masthead = GetNode()->ToWorld(lalpos);
    // Half-way down to the sea the mast stands among the sails and above the deck, which the player must see too.
    const Vec3 sights[] = {masthead, {masthead.x, masthead.y / 2, masthead.z}};
    return LandSight::Hides(GetNode()->ToWorld(place), sights);
}
