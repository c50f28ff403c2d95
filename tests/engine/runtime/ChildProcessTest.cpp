/*
 * Runs roles in child processes that keep step with the parent's rig. A role asks the parent
 * questions through ChildRole::Ask, and the parent's Answer replies, so expectations in the child
 * can compare both sides. Two of the roles loop for ever and leave it to the parent to end them.
 */
#include "tests/rig/ChildProcess.h"

#include "engine/core/Log.h"
#include "engine/core/time/Clock.h"
#include "tests/rig/Rig.h"

#include <chrono>
#include <gtest/gtest-spi.h>
#include <thread>

CHILD_ROLE(Timekeeper) {
    Rig rig({.Headless = true});
    EXPECT_EQ(argument, "ahoy");
    while (true) {
        rig.Step();
        EXPECT_EQ(ChildRole::Ask("date"), std::to_string(Clock::UnixMilliseconds()));
    }
}

CHILD_ROLE(Grumbler) {
    Rig rig({.Headless = true});
    rig.RunFor(1);
    Log::Error("this error is planted");
}

/// Takes a while over each frame, as a loaded machine does, and reports what the parent's outside work was doing.
CHILD_ROLE(SlowPlayer) {
    Rig rig({.Headless = true});
    while (true) {
        rig.Step();
        const std::string atStart = ChildRole::Ask("work");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The reply holds the number of settling calls so far, so even one more call during the
        // sleep changes it.
        EXPECT_EQ(ChildRole::Ask("work"), atStart) << "the parent's outside work went on during the child's frame";
        EXPECT_TRUE(atStart.ends_with(" 0")) << "the child's frame began with the parent's work unsettled";
    }
}

TEST(ChildProcess, RunsFrameByFrameOnTheParentsDate) {
    Rig rig({.Headless = true});
    int frames = 0;
    ChildProcess child(rig, Timekeeper, "ahoy");
    child.Answer = [&frames](const std::string&) {
        ++frames;
        return std::to_string(Clock::UnixMilliseconds());
    };
    rig.Step(2);
    // The first steps are left out of the count; after that each step of the parent must bring
    // exactly one question, also across a change of date.
    frames = 0;
    rig.MoveDate(86'400);
    rig.Step(25);
    EXPECT_EQ(frames, 25);
}

TEST(ChildProcess, TakesItsTurnOnlyOnceTheParentsOutsideWorkHasSettledAndWhileItStandsStill) {
    Rig rig({.Headless = true});
    int calls = 0;
    int stillBusyFor = 0;
    // Stands for a link on which the parent's frame has sent something that the server has yet to read.
    const Object subscriptions;
    // Every frame leaves work for three settling calls, which return true, true and false as the
    // count goes 2, 1, 0; only then may the child begin.
    rig.AfterFrame.Join(&subscriptions, [&] { stillBusyFor = 3; });
    rig.SettleWith([&] {
        ++calls;
        stillBusyFor = std::max(stillBusyFor - 1, 0);
        return stillBusyFor > 0;
    });
    ChildProcess child(rig, SlowPlayer);
    child.Answer = [&](const std::string&) { return fmt::format("{} {}", calls, stillBusyFor); };
    rig.Step(10);
}

TEST(ChildProcess, AnErrorLoggedByTheChildFailsTheParent) {
    Rig rig({.Headless = true});
    ChildProcess child(rig, Grumbler);
    // The child's failure is what is wanted here, so it is caught and does not fail this test.
    EXPECT_NONFATAL_FAILURE(child.Finish(), "Grumbler failed");
}
