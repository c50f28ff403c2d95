/*
 * Checks how coroutine tasks started by a component run, wait, end and pass results. The tasks add
 * distinct amounts to a probe's Number, so the sum tells which parts ran. A guard in the coroutine
 * adds 100 when its frame is destroyed, however the task ends.
 */
#include "tests/engine/scene/Probe.h"
#include "tests/support/ExpectedError.h"

namespace {

using Tasks = SceneTest;

struct AddOnExit {
    ~AddOnExit() { probe->Add(100); }
    Ref<Probe> probe;
};

Task<int> ISeven() {
    co_await Seconds(0.05f);
    co_return 7;
}

Task<> IAddSeven(Ref<Probe> probe) {
    probe->Add(1);
    probe->Add(co_await ISeven());
}

// The parameters are taken by value, so the coroutine's frame keeps them across its waits.
Task<> ICountAround(Ref<Probe> probe, std::function<void()> act) {
    const AddOnExit guard{probe};
    co_await NextFrame();
    act();
    probe->Add(1);
    co_await NextFrame();
    probe->Add(10);
}

Task<> IGiveUp() {
    co_await Abandon();
}

Task<> IAddAfter(Ref<Probe> probe, Task<> inner) {
    const AddOnExit guard{probe};
    co_await inner;
    probe->Add(1);
}

// Start runs to the first wait, which adds 1. The 0.05 seconds are not over after two frames; the
// third brings 7, making 8, although the probe is disabled.
TEST_F(Tasks, RunAtOnceAndCarryResultsEvenWhenDisabled) {
    const auto probe = Node::Create()->Add<Probe>();
    const TaskHandle task = probe->Start(IAddSeven(probe));
    probe->SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(probe->Number, 1);
    RunFrames(1);
    EXPECT_EQ(probe->Number, 8);
    EXPECT_FALSE(task);
}

// In the first frame act ends the task that is calling it, yet the next line still adds 1. The
// following wait never resumes, so 10 is not added, and the guard makes it 101.
TEST_F(Tasks, OneThatEndsItselfRunsOnToItsNextWait) {
    const std::function<void(Probe&)> endings[] = {
        [](Probe& probe) { probe.StopTask("count"); },
        [](Probe& probe) { probe.StopAllTasks(); },
        [](Probe& probe) { probe.GetNode()->SetActive(false); },
    };
    for (const auto& end : endings) {
        const auto probe = Node::Create()->Add<Probe>();
        probe->Start(ICountAround(probe, [&] { end(*probe); }), "count");
        RunFrames(3);
        EXPECT_EQ(probe->Number, 101);
    }
}

TEST_F(Tasks, AbandoningOrThrowingEndsTheWholeChainAndNothingElse) {
    const auto abandoned = Node::Create()->Add<Probe>();
    const auto thrown = Node::Create()->Add<Probe>();
    const auto sound = Node::Create()->Add<Probe>();
    abandoned->Start(IAddAfter(abandoned, IGiveUp()));
    // Both the inner and the outer task hold a guard, so the exception that ends them adds 100
    // twice, and neither gets to add 1.
    thrown->Start(IAddAfter(thrown, ICountAround(thrown, [] { throw std::runtime_error("leak in the hull"); })));
    sound->Start(IAddSeven(sound));
    const ExpectedError error("leak in the hull");
    RunFrames(3);
    EXPECT_EQ(abandoned->Number, 100);
    EXPECT_EQ(thrown->Number, 200);
    EXPECT_EQ(sound->Number, 8);
}

// The tasks belong to owner but count on counter, which survives. IAddSeven adds 1 at once, the
// destruction stops the chain before the 7, and the outer guard adds 100.
TEST_F(Tasks, EndWithTheirNode) {
    const auto counter = Node::Create()->Add<Probe>();
    const auto owner = Node::Create()->Add<Probe>();
    owner->Start(IAddAfter(counter, IAddSeven(counter)));
    owner->GetNode()->Destroy();
    RunFrames(5);
    EXPECT_EQ(counter->Number, 101);
}

} // namespace
