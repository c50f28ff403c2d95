#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/records/MyPlayer.h"
#include "tests/journeys/fleet/FleetRig.h"
#include "ui/fleet/crew/CrewSceneMgr.h"

#include <gtest/gtest.h>

namespace {

int OwnedCards(FleetRig& rig) {
    int owned = 0;
    for (const Msg::Crew& crew : rig.StoredAccount().crews()) {
        owned += crew.ownnum();
    }
    return owned;
}

void OpenRecruiting(FleetRig& rig) {
    rig.Tap("MainPanel/CrewBtn");
    rig.WaitFor("CrewPanel/GoldOnce");
    rig.RunFor(0.5f);
}

} // namespace

TEST(Crew, AFreeRecruitRunsAtOnceAndFivePaidOnesAskFirst) {
    FleetRig rig;
    rig.StandInMenu();
    OpenRecruiting(rig);
    EXPECT_TRUE(rig.IsShown("CrewPanel/Recruit/Dot")) << "both free recruits are due";
    rig.Shoot("fleet/crew_recruit");

    rig.Tap("CrewPanel/GoldOnce");
    rig.WaitFor("CrewPanel/Card1");
    EXPECT_FALSE(rig.IsShown("PromptDialog"));
    EXPECT_EQ(OwnedCards(rig), 1);
    rig.RunFor(1);
    rig.Tap("CrewPanel/GetPanel/Button");
    EXPECT_FALSE(rig.IsShown("CrewPanel/GoldFreeText"));
    EXPECT_TRUE(rig.IsShown("CrewPanel/GoldFreeTimeLabel"));

    const int gold = rig.StoredAccount().player().gold();
    rig.Tap("CrewPanel/GoldFive");
    rig.WaitFor("PromptDialog");
    EXPECT_TRUE(rig.ShowsText("1400"));
    rig.Tap("PromptDialog/Btn1");
    rig.WaitFor("CrewPanel/Card5");
    EXPECT_EQ(rig.StoredAccount().player().gold(), gold - CfgMgr::Settings<Config::sailor_config>()->gold_quintic());
    EXPECT_EQ(OwnedCards(rig), 6);
    rig.RunFor(1.5f);
    rig.Shoot("fleet/crew_reveal");
    rig.Tap("CrewPanel/GetPanel/Button");

    rig.Tap("CrewPanel/GemHelp");
    rig.WaitFor("CrewDropPanel");
    rig.RunFor(0.5f);
    rig.Shoot("fleet/crew_drop");
}

TEST(Crew, TheFreeRecruitDotReturnsOnTheMovedClock) {
    FleetRig rig;
    rig.StandInMenu();
    OpenRecruiting(rig);
    rig.Tap("CrewPanel/GoldOnce");
    rig.WaitFor("CrewPanel/Card1");
    rig.RunFor(1);
    rig.Tap("CrewPanel/GetPanel/Button");
    rig.Tap("CrewPanel/GemOnce");
    rig.WaitFor("CrewPanel/Card1");
    rig.RunFor(1);
    rig.Tap("CrewPanel/GetPanel/Button");
    EXPECT_FALSE(rig.IsShown("CrewPanel/Recruit/Dot"));

    const int wait = CfgMgr::Settings<Config::sailor_config>()->gold_once_freetime();
    rig.TheServer().Options().TimeOffsetSeconds += wait;
    rig.MoveDate(wait);
    rig.Step(2);
    EXPECT_TRUE(rig.IsShown("CrewPanel/Recruit/Dot"));
    rig.Tap("CrewPanel/GoldOnce");
    rig.WaitFor("CrewPanel/Card1");
    EXPECT_EQ(OwnedCards(rig), 3);
}
