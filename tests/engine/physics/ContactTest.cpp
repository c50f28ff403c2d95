/*
 * Places ships, shells, islands and blasts from small templates and runs physics steps through
 * Frame::Run. Each node carries a Witness that notes its contacts, which the tests compare by name
 * and order. Other tests ask the Physics queries directly, or move sliding hulls and check where a
 * step leaves them.
 */
#include "engine/core/time/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SlidingHull.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

/// Notes the names of the nodes that it meets.
class Witness : public Component, public ContactListener {
public:
    void OnContact(Collider& other) override {
        Met.push_back(other.GetNode()->Name());
        // Switching the node off inside the callback shows whether contacts later on the same path
        // are still reported.
        if (VanishesOnContact) {
            GetNode()->SetActive(false);
        }
    }

    Names Met;
    bool VanishesOnContact = false;
};

class Contacts : public testing::Test {
protected:
    void TearDown() override { Scenes::Clear(); }

    static Ref<Node> Place(std::string_view name, Vec3 position, std::string_view components) {
        const Ref<Node> node =
            Templates::Parse(fmt::format("<Node>{}</Node>", components), name)->Instantiate(position, FromYaw(0));
        node->SetName(name);
        node->Add<Witness>();
        return node;
    }

    static Ref<Node> Hull(std::string_view name, Vec3 position) {
        // The hull lies along z and is 20 long with its round ends, so it reaches 10 fore and aft
        // and 4 to each side. Its centre is 2 up, which is why shells and rays are placed at that
        // height.
        return Place(name, position, R"(<CapsuleCollider contactLayer="Ship" radius="4" length="20" center="0 2 0"/>
                                        <SlidingHull blockedBy="Ship Obstacle"/>)");
    }

    static Ref<Node> Island(Vec3 position) {
        return Place("island", position, R"(<PrismCollider contactLayer="Obstacle" radius="50"/>)");
    }

    static Ref<Node> Shell(Vec3 position) {
        return Place("shell", position, R"(<SphereCollider contactLayer="Shell" radius="0.5" swept="true"/>)");
    }

    static const Names& Met(const Ref<Node>& node) { return node->Get<Witness>()->Met; }

    static void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Slightly more than a step, so that rounding cannot leave a frame without one. Over
            // the 400 frames of the longest test the surplus adds up to 0.4 of a step, too little
            // for an extra one.
            Frame::Run(Time::StepLength * 1.001f);
        }
    }
};

TEST_F(Contacts, BothSidesHearOnceAndOnlyIfTheirLayersTouch) {
    const Ref<Node> ship = Hull("ship", {0, 0, 0});
    const Ref<Node> shell = Shell({0, 2, 0});
    const Ref<Node> blast = Place("blast", {0, 2, 0}, R"(<SphereCollider contactLayer="CaptainBullet" radius="150"/>)");
    Step(5);
    // Five steps of steady overlap give one contact each. The shell and the blast overlap as well,
    // but their layers do not touch, so neither hears of the other.
    EXPECT_EQ(Met(ship), (Names{"shell", "blast"}));
    EXPECT_EQ(Met(shell), Names{"ship"});
    EXPECT_EQ(Met(blast), Names{"ship"});

    ship->SetPosition({500, 0, 0});
    Step();
    // 500 is outside the blast's radius of 150 and 140 is inside, so the ship enters a second
    // time.
    ship->SetPosition({140, 0, 0});
    Step();
    EXPECT_EQ(Met(blast), (Names{"ship", "ship"}));
}

TEST_F(Contacts, AReusedShapeEntersAgainAndIsNotSweptFromItsLastUse) {
    const Ref<Node> ship = Hull("ship", {0, 0, 0});
    const Ref<Node> shell = Shell({0, 2, 0});
    Step();
    shell->SetActive(false);
    // No step runs between off and on, yet the shell counts as new and meets the ship again.
    shell->SetActive(true);
    Step();
    EXPECT_EQ(Met(shell), (Names{"ship", "ship"}));

    shell->SetPosition({-100, 2, 0});
    Step(2);
    shell->SetActive(false);
    shell->SetActive(true);
    // A sweep from the last position, x = -100, would cross the ship at the origin. The count
    // stays at 2 because switching the shell off and on drops that position.
    shell->SetPosition({100, 2, 0});
    Step(2);
    EXPECT_EQ(Met(shell).size(), 2U);
}

TEST_F(Contacts, AFastShellHitsOnlyTheFirstThingThatItCrosses) {
    // The farther hull is created first, so going by order of creation would give the wrong one.
    const Ref<Node> far = Hull("far", {50, 0, 0});
    const Ref<Node> near = Hull("near", {0, 0, 0});
    const Ref<Node> shell = Shell({-100, 2, 0});
    shell->Get<Witness>()->VanishesOnContact = true;
    Step();
    // One step covers 200 units, far more than a hull is wide, so the contact has to come from the
    // sweep.
    shell->SetPosition({100, 2, 0});
    Step();
    EXPECT_EQ(Met(shell), Names{"near"});
    EXPECT_EQ(Met(near), Names{"shell"});
    EXPECT_EQ(Met(far), Names{});
}

TEST_F(Contacts, QueriesSeeNodesAsTheyStandNow) {
    const Ref<Node> island = Island({0, 0, 100});
    const Ref<Node> ship = Hull("ship", {0, 0, 0});

    // The direction has length 7, yet the distance comes back in world units: the island's centre
    // at 100 less its radius of 50.
    const auto hit = Physics::Raycast({0, 2, 0}, {0, 0, 7}, 500);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Shape->GetNode(), island.Get()) << "the hull holds the origin";
    EXPECT_NEAR(hit->Distance, 50, 0.1);
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, Axis::Forward, 45));
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, Axis::Forward, 500, {"Ship"}));
    // A direction of no length and a start that is not a number give no hit.
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, Vec3(0), 500));
    EXPECT_FALSE(Physics::Raycast(Vec3(NAN), Axis::Forward, 500));

    // The island's shore is now about 10 units from the ray: a thin ray misses, a sphere of radius
    // 12 touches. No step runs in between, so the queries must take up the new position
    // themselves.
    island->SetPosition({60, 0, 100});
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, Axis::Forward, 500));
    EXPECT_TRUE(Physics::SweepSphere({0, 2, 0}, 12, Axis::Forward, 500, {"Obstacle"}));
    EXPECT_FALSE(Physics::AnyInSphere({0, 0, 100}, 8));
    island->SetLocalScale(2);
    EXPECT_TRUE(Physics::AnyInSphere({0, 0, 100}, 8));
    island->SetActive(false);
    EXPECT_FALSE(Physics::AnyInSphere({0, 0, 100}, 8));
}

TEST_F(Contacts, AHullSlidesRoundAnIsland) {
    Island({0, 0, 0});
    const Ref<Node> ship = Hull("ship", {20, 0, -100});
    float nearest = 1000;
    for (int frame = 0; frame < 400; ++frame) {
        ship->Move({0, 0, 1});
        Step();
        nearest = std::min(nearest, glm::length(ship->Position()));
    }
    // The island's radius of 50 and the hull's of 4 make 54, the least distance for a hull that
    // slides along the shore.
    EXPECT_GT(nearest, 52);
    EXPECT_LT(nearest, 56);
    EXPECT_GT(ship->Position().z, 100);
    // The push off the shore must not lift the hull, although its capsule sits above the node.
    EXPECT_EQ(ship->Position().y, 0);
}

TEST_F(Contacts, AHullNeitherPushesNorPassesAnotherButCanBePlacedBeyondIt) {
    const Ref<Node> moored = Hull("moored", {0, 0, 0});
    moored->SetRotation(FromYaw(90));
    const Ref<Node> ship = Hull("ship", {0, 0, -40});
    Step();
    for (int frame = 0; frame < 10; ++frame) {
        // A single move of 50 would carry the ship right past the moored hull, so the way has to
        // be checked and not just the end.
        ship->Move({0, 0, 50});
        moored->SetRotation(FromYaw(90));
        Step();
    }
    // The ship's bow reaches 10 ahead and the moored hull, turned broadside, 4 to its side, so
    // they touch at 14.
    EXPECT_NEAR(ship->Position().z, -14, 0.2);
    EXPECT_EQ(moored->Position(), Vec3(0));
    EXPECT_EQ(Met(ship), Names{"moored"});

    ship->SetPosition({0, 0, 30});
    // Marks the jump as a placement, so the step leaves the ship beyond the moored hull instead of
    // holding it back like the moves above.
    ship->Get<SlidingHull>()->NotePlaced();
    Step();
    EXPECT_EQ(ship->Position(), Vec3(0, 0, 30));
}

TEST_F(Contacts, AHullPlacedOnLandLeavesItByTheShore) {
    Island({0, 0, 0});
    const Ref<Node> ship = Hull("ship", {15, 0, 0});
    Step();
    // The hull starts 15 units from the centre, well inside the radius of 50, and a single step
    // must bring it out.
    EXPECT_GT(glm::length(ship->Position()), 50);
    EXPECT_EQ(ship->Position().y, 0);
}

} // namespace
