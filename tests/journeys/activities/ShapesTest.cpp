/*
 * Opens the daily task panel and then the activity centre from the menu, on the screens of
 * ScreenShapes::Odd, takes a picture of both and checks that their buttons can be reached.
 */
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "tests/journeys/activities/ActivityRig.h"
#include "tests/rig/game/GameRig.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

using namespace ActivityRig;

class ActivityShapes : public testing::TestWithParam<ScreenShape> {};

} // namespace

TEST_P(ActivityShapes, TheBusiestScreensFitAndKeepTheirButtonsInReach) {
    const ScreenShape shape = GetParam();
    GameRig rig({.Size = shape.Size});
    rig.EnterMenu([](Server::Account& account) { account.mutable_sign_in()->set_new_sign_days(0); });
    LeavePopUps(rig);
    rig.Tap("QuestBtn");
    rig.WaitFor("DailyTaskPanel");
    rig.RunFor(1);
    // The shape's name is part of the path, so that runs on different screens keep separate
    // pictures.
    rig.Shoot(std::string("activities/daily_tasks_") + shape.Name);
    EXPECT_TRUE(rig.CanReach("DailyTaskPanel/Close"));
    EXPECT_TRUE(rig.CanReach("Week2"));
    rig.Tap("DailyTaskPanel/Close");
    // The next tap is meant for the menu beneath, so the panel must be gone first.
    rig.RunUntil([] { return !Scenes::Find("DailyTaskPanel"); });

    rig.Tap("NoticeBtn");
    rig.WaitFor("ActivePanel");
    rig.RunFor(1);
    rig.Shoot(std::string("activities/centre_") + shape.Name);
    EXPECT_TRUE(rig.CanReach("SignBtn"));
}

INSTANTIATE_TEST_SUITE_P(Screens, ActivityShapes, ScreenShapes::Odd, ScreenShapes::NameOf);
