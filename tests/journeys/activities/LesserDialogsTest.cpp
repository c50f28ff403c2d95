/*
 * Opens two smaller dialogs and checks what they do: the swap of a daily task, judged by the ids
 * stored on the server, and the descriptions behind rewards of the battle pass. Each test clears
 * the pop-ups first, since they would cover what it taps.
 */
#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "tests/journeys/activities/ActivityRig.h"
#include "tests/rig/game/GameRig.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace ActivityRig;

// A set makes the order of the tasks irrelevant, so two results differ only when a task was really
// exchanged.
std::set<int> TaskIds(GameRig& rig) {
    std::set<int> ids;
    for (const Msg::DailyTask& task : rig.StoredAccount().tasks().tasks()) {
        ids.insert(task.id());
    }
    return ids;
}

/// Taps a reward of the pass and sees the dialog that tells what it is.
void DescribeReward(GameRig& rig, const char* side, int level, const char* dialog, const std::string& shot) {
    // Levels count from 1 and the found nodes from 0, so level 2 is the node at index 1.
    rig.Tap(rig.FindAll(std::string("Levels/") + side).at(level - 1));
    rig.WaitFor(dialog);
    rig.RunFor(1);
    rig.Shoot(shot);
    rig.PressBack();
    // Waits until the dialog has left the scene, so that it cannot cover the next reward to be
    // tapped.
    rig.RunUntil([&] { return !Scenes::Find(dialog); });
}

} // namespace

// The task dialog has no opener yet; it is shown as one would show it.
TEST(LesserDialogs, TheTaskDialogSwapsATaskForAnother) {
    GameRig rig;
    rig.EnterMenu();
    LeavePopUps(rig);
    MenuMgr::Ins->ShowDialog("TaskDialog");
    rig.WaitFor("TaskDialog/Slot1/RefreshBtn");
    rig.RunFor(1);
    rig.Shoot("activities/task_dialog");
    const std::set<int> before = TaskIds(rig);
    rig.Tap("TaskDialog/Slot1/RefreshBtn");
    AwaitQuiet(rig);
    rig.RunFor(1);
    EXPECT_NE(TaskIds(rig), before);
    rig.Shoot("activities/task_dialog_swapped");
}

TEST(LesserDialogs, ThePassTellsWhatItsRewardsAre) {
    GameRig rig;
    rig.EnterMenu();
    LeavePopUps(rig);
    rig.Await(MainClient::Ins->GetBattlePassInfo());
    rig.Tap("BattlePassBtn");
    rig.WaitFor("BattlePassPanel");
    rig.RunFor(1);
    DescribeReward(rig, "Pos1", 2, "BpShipExpPackageDesDialog", "activities/pass_exp_package_des");
    DescribeReward(rig, "Pos1", 3, "BpCrewTokenDesDialog", "activities/pass_crew_token_des");
    DescribeReward(rig, "Pos2", 4, "BpShipSkinTokenDesDialog", "activities/pass_skin_token_des");
}
