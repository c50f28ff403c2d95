#include "battle/flow/Battle.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "tests/rig/game/GameRig.h"

#include <gtest/gtest.h>

namespace {

// The back key of a phone leaves no battle by itself: a practice is left only through its close button, and the key
// only takes back the question that the button asks.
TEST(PracticeBackKey, TakesBackTheQuestionButNeverLeavesTheBattle) {
    GameRig rig({}, {.Mode = ModeNumber::Stronghold});
    rig.EnterMenu();
    rig.Await(MainClient::Ins->JoinMatch(1));
    GameData::IsTraning2 = true;
    Scenes::Load("loading");
    rig.WaitForScene("battle1_1");

    rig.PressBack();
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("PromptDialog"));
    EXPECT_EQ(Scenes::Current(), "battle1_1");

    rig.Tap("CloseBtn");
    EXPECT_TRUE(rig.ShowsText("要退出训练吗？"));
    rig.RunFor(0.5f);
    rig.PressBack();
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("PromptDialog"));
    EXPECT_EQ(Scenes::Current(), "battle1_1");
    EXPECT_FALSE(BattleInfo::Ins->GameOver);
}

} // namespace
