/*
 * Sends a NavAgent across a 600 by 600 area with a round obstacle at the origin, and judges the
 * course by how near it came to the origin and where it ended. SetUp builds a fresh map for each
 * test, and Travel runs frames until the agent has no path left.
 */
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

#include <gtest/gtest.h>

namespace {

constexpr float IslandRadius = 60;

class Navigation : public testing::Test {
protected:
    void SetUp() override {
        map = Templates::Parse(R"(
            <Node>
              <NavArea size="600 600" obstacles="Obstacle"/>
              <Node name="Island"><PrismCollider contactLayer="Obstacle" radius="60"/></Node>
              <Node name="Agent" position="-200 0 0"><NavAgent speed="100" angularSpeed="360" acceleration="1000"/></Node>
            </Node>)",
                               "map")
                  ->Instantiate();
        agent = map->Find<NavAgent>("Agent");
    }

    void TearDown() override { Scenes::Clear(); }

    /// Gives the least distance from the origin on the way.
    float Travel(Vec3 destination) const {
        agent->SetDestination(destination);
        float nearest = glm::length(Position());
        // The limit of 600 frames is 12 seconds, or 1200 units at speed 100, so an agent that
        // cannot arrive does not hang the test.
        for (int frame = 0; frame < 600 && agent->HasPath(); ++frame) {
            Frame::Run(0.02f);
            nearest = std::min(nearest, glm::length(Position()));
        }
        return nearest;
    }

    Vec3 Position() const { return agent->GetNode()->Position(); }

    Ref<Node> map;
    Ref<NavAgent> agent;
};

TEST_F(Navigation, AnAgentRoundsAnIslandAndSailsStraightOnceItHasMoved) {
    const float nearest = Travel({200, 0, 0});
    EXPECT_GT(nearest, IslandRadius + 12);
    EXPECT_LT(nearest, IslandRadius + 35);
    EXPECT_LT(Distance(Position(), Vec3(200, 0, 0)), 0.01);

    map->Find("Island")->SetPosition({0, 0, 200});
    // The island now lies 200 units to the side, so the way through the origin is open. A detour
    // here would mean that the old obstacle is still in the map.
    EXPECT_LT(Travel({-200, 0, 0}), 2);
    EXPECT_NEAR(agent->GetNode()->Yaw(), 270, 1);
}

TEST_F(Navigation, AWideAgentKeepsFurtherOff) {
    agent->Radius = 35;
    EXPECT_GT(Travel({200, 0, 0}), IslandRadius + 30);
}

TEST_F(Navigation, ADestinationOnLandOrOffTheMapGivesTheNearestOpenWater) {
    Travel({-10, 0, 0});
    // The agent stops about 20 units off the shore, near x = -80.
    EXPECT_NEAR(Position().x, -IslandRadius - 20, 8);

    Travel({-5000, 0, 0});
    // The area reaches from -300 to 300, and the agent stops about 20 units inside its edge.
    EXPECT_NEAR(Position().x, -280, 8);
}

} // namespace
