/*
 * Checks when nodes call the hooks of their components, and how poses pass from parent to child.
 * Each Probe notes its hooks in a journal, and TakeJournal hands over what was noted since it was
 * last asked, so every expectation covers only the steps just before it.
 */
#include "engine/scene/Templates.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/ExpectedError.h"

namespace {

using Nodes = SceneTest;

TEST_F(Nodes, HooksRunInTheirOrderAndHiddenNodesWait) {
    const auto a =
        Templates::Parse(R"(<Node name="a"><Probe/><Node name="b" active="false"><Probe/></Node></Node>)", "t")
            ->Instantiate();
    EXPECT_EQ(TakeJournal(), "a.create a.enable");
    RunFrames(2);
    // Start comes once, before the first frame, and the step falls between the two frames.
    EXPECT_EQ(TakeJournal(), "a.start a.frame a.after a.step a.frame a.after");
    a->Find("b")->SetActive(true);
    a->SetActive(false);
    a->SetActive(true);
    // The hidden node gets its create only when first shown, at once and without a frame, while
    // its start waits for the next one. Parents come before children both ways.
    EXPECT_EQ(TakeJournal(), "b.create b.enable a.disable b.disable a.enable b.enable");
    a->Get<Probe>()->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), "a.disable b.start b.frame b.after");
}

TEST_F(Nodes, ADestroyedNodeLastsUntilTheFrameEnds) {
    const auto parent = Node::Create("parent");
    const auto probe = Node::Create("child", parent)->Add<Probe>();
    probe->EachFrame = [&] {
        // The node is still counted and still gets its after hook; disable and destroy follow at
        // the end of the frame.
        probe->GetNode()->Destroy();
        EXPECT_EQ(parent->ChildCount(), 1);
    };
    RunFrames(1);
    EXPECT_EQ(TakeJournal(),
              "child.create child.enable child.start child.frame child.after child.disable child.destroy");
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Add(1), NullError);
}

TEST_F(Nodes, AThrowEndsOnlyItsOwnHook) {
    // Using an empty reference throws, and the error names hook, component and node.
    Node::Create("broken")->Add<Probe>()->EachFrame = [] { Ref<Node>()->Destroy(); };
    const auto sound = Node::Create("sound")->Add<Probe>();
    sound->EachFrame = [&] { sound->Add(1); };
    const ExpectedError error("OnFrame of Probe on broken");
    RunFrames(1);
    EXPECT_EQ(sound->Number, 1);
}

TEST_F(Nodes, ClearingTellsDestroyHooksThatTheSceneIsGoing) {
    Node::Create("a")->Add<Probe>();
    Scenes::Clear();
    // Clearing the scene gives leave where a single node's end gives destroy.
    EXPECT_EQ(TakeJournal(), "a.create a.enable a.disable a.leave");
}

TEST_F(Nodes, PosesComposeAndSurviveReparenting) {
    const auto ship = Node::Create();
    const auto gun = Node::Create({}, ship);
    gun->SetLocalPosition({0, 0, 5});
    EXPECT_EQ(gun->Position(), Vec3(0, 0, 5));
    ship->SetLocalScale(2);
    ship->Turn(Axis::Up, 90);
    // Five forward, doubled by the ship's scale and turned to the right, makes 10 along x.
    EXPECT_LT(Distance(gun->Position(), {10, 0, 0}), 1e-4f);
    gun->SetParentKeepingPose(nullptr);
    // Without a parent, local and world pose are the same, so the gun takes over the ship's turn
    // and scale.
    EXPECT_LT(Distance(gun->LocalPosition(), {10, 0, 0}), 1e-4f);
    EXPECT_NEAR(gun->Yaw(), 90, 1e-3f);
    EXPECT_EQ(gun->LocalScale(), Vec3(2));
}

} // namespace
