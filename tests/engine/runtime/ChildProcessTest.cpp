#include "tests/rig/ChildProcess.h"

#include "engine/core/Log.h"
#include "engine/core/time/Clock.h"
#include "tests/rig/Rig.h"

#include <gtest/gtest-spi.h>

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

TEST(ChildProcess, RunsFrameByFrameOnTheParentsDate) {
    Rig rig({.Headless = true});
    int frames = 0;
    ChildProcess child(rig, Timekeeper, "ahoy");
    child.Answer = [&frames](const std::string&) {
        ++frames;
        return std::to_string(Clock::UnixMilliseconds());
    };
    rig.Step(2);
    frames = 0;
    rig.MoveDate(86'400);
    rig.Step(25);
    EXPECT_EQ(frames, 25);
}

TEST(ChildProcess, AnErrorLoggedByTheChildFailsTheParent) {
    Rig rig({.Headless = true});
    ChildProcess child(rig, Grumbler);
    EXPECT_NONFATAL_FAILURE(child.Finish(), "Grumbler failed");
}
