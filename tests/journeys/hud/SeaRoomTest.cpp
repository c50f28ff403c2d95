#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/journeys/hud/HudRig.h"

#include <gtest/gtest.h>

namespace {

constexpr int Sloop = 1;
constexpr int ShipOfTheLine = 10;

/// The stronghold's map: its edge stands 600 from the middle on every side.
constexpr float EdgeDistance = 600;
/// Island_Palms, about 50 round.
const Vec3 Palms(125, 0, -205);

struct Approach {
    int ShipId;
    /// The way out of the map through the side that it sails into.
    float Outward;
    /// Its course against that, clockwise.
    float Off;
    /// The helm's key that turns it away again.
    const char* Key;
};

class AtTheEdge : public testing::TestWithParam<Approach> {};

TEST_P(AtTheEdge, SlidesAlongTheBuoysAndTurnsAwayFromThem) {
    const Approach approach = GetParam();
    HudRig rig;
    rig.Fight(approach.ShipId);
    ShipControl& own = rig.Own();
    const Vec3 out = FromYaw(approach.Outward) * Axis::Forward;
    const Vec3 along = FromYaw(approach.Outward + 90) * Axis::Forward;
    own.InitPos(out * (EdgeDistance - 40), FromYaw(approach.Outward + approach.Off));
    own.SetMoving(true);
    rig.RunFor(4);
    const Vec3 pressed = own.Position();
    rig.RunFor(1);
    EXPECT_NEAR(glm::dot(own.Position(), out), glm::dot(pressed, out), 0.5f) << "it stays at the buoys";
    EXPECT_LT(glm::dot(own.Position(), out), EdgeDistance - own.Size.x / 2);
    const float slide = std::abs(glm::dot(own.Position() - pressed, along));
    EXPECT_GE(slide, std::abs(std::sin(glm::radians(approach.Off))) * own.MaxSpeed() * 0.8f) << "it slides along them";

    rig.HoldKey(approach.Key);
    rig.RunUntil([&] { return glm::dot(own.Position(), out) < EdgeDistance - 60; }, 8);
    rig.ReleaseKey(approach.Key);
}

INSTANTIATE_TEST_SUITE_P(Courses, AtTheEdge,
                         testing::Values(Approach{Sloop, 0, 0, "A"}, Approach{Sloop, 0, 0, "D"},
                                         Approach{Sloop, 90, 30, "D"}, Approach{Sloop, 180, -60, "A"},
                                         Approach{Sloop, 270, 60, "A"}, Approach{ShipOfTheLine, 0, -30, "A"},
                                         Approach{ShipOfTheLine, 90, 45, "A"}, Approach{ShipOfTheLine, 180, 10, "D"}));

Vec3 CameraPosition() {
    return CameraCenter::Ins->cam->GetNode()->Position();
}

/// Whether the camera stands so near to any of the own ship's meshes that its near plane cuts into it.
bool SeesIntoOwnShip() {
    const Camera& camera = *CameraCenter::Ins->cam;
    const Vec3 eye = CameraPosition();
    for (const Ref<MeshRenderer>& mesh : HudRig::Own().GetNode()->GetAllBelow<MeshRenderer>()) {
        if (!mesh->GetNode()->ActiveInScene() || !mesh->Model) {
            continue;
        }
        const MeshExtent& extent = mesh->Model->Extent();
        Vec3 least(std::numeric_limits<float>::max());
        Vec3 most(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local((corner & 1) ? extent.Max.x : extent.Min.x, (corner & 2) ? extent.Max.y : extent.Min.y,
                             (corner & 4) ? extent.Max.z : extent.Min.z);
            const Vec3 world = mesh->GetNode()->ToWorld(local);
            least = glm::min(least, world);
            most = glm::max(most, world);
        }
        if (glm::all(glm::greaterThan(eye, least - camera.Near)) && glm::all(glm::lessThan(eye, most + camera.Near))) {
            return true;
        }
    }
    return false;
}

struct LandBehind {
    int ShipId;
    /// Of the ship from the island's middle; the view looks away from the island.
    float Bearing;
    float Distance;
};

class CameraBeforeLand : public testing::TestWithParam<LandBehind> {};

TEST_P(CameraBeforeLand, DrawsInButStaysOutsideTheOwnShip) {
    const LandBehind place = GetParam();
    HudRig rig;
    rig.Fight(place.ShipId);
    const auto fromTop = [] {
        return Distance(CameraPosition(), HudRig::Own().GetNode()->Find("ShipTopPoint")->Position());
    };
    const float farAway = fromTop();
    rig.Own().InitPos(Palms + FromYaw(place.Bearing) * Axis::Forward * place.Distance, FromYaw(place.Bearing + 90));
    HudRig::View().SetRotation(FromYaw(place.Bearing));

    rig.RunFor(2);
    EXPECT_LT(fromTop(), farAway / 2) << "land lies behind the ship, under the camera";
    EXPECT_FALSE(SeesIntoOwnShip()) << "the camera stands at " << CameraPosition().x << ", " << CameraPosition().y
                                    << ", " << CameraPosition().z;

    rig.Own().InitPos(rig.Own().Position() + FromYaw(place.Bearing) * Axis::Forward * 100.0f,
                      rig.Own().GetNode()->Rotation());
    rig.RunFor(2);
    EXPECT_NEAR(fromTop(), farAway, 0.5f) << "with the land left behind, it lets out again";
}

INSTANTIATE_TEST_SUITE_P(Ships, CameraBeforeLand,
                         testing::Values(LandBehind{Sloop, 0, 54}, LandBehind{Sloop, 135, 53},
                                         LandBehind{ShipOfTheLine, 270, 57}, LandBehind{ShipOfTheLine, 200, 56}));

} // namespace
