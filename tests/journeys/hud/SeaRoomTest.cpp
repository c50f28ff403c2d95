#include "tests/journeys/hud/HudRig.h"

#include <gtest/gtest.h>

namespace {

constexpr int Sloop = 1;
constexpr int ShipOfTheLine = 10;

/// The stronghold's map: its edge stands 600 from the middle on every side.
constexpr float EdgeDistance = 600;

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

} // namespace
