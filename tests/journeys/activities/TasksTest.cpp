/*
 * Plays the daily tasks and an achievement against the rig's stored account. The first test is one
 * long journey whose steps build on one another: three battles finish a task, two claims raise the
 * score bar, edited scores bring the daily and weekly chests within reach, and moving the date
 * renews the daily tasks. Results are checked both in the stored account and in the client's
 * state, which is GameData and the panels' Ins. The second test claims one star and compares the
 * gems.
 */
#include "battle/flow/PVPMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/Sprite.h"
#include "net/MainClient.h"
#include "server/battle/Room.h"
#include "tests/journeys/activities/ActivityRig.h"
#include "tests/rig/game/GameRig.h"
#include "ui/activities/achievements/AchievementSceneMgr.h"
#include "ui/activities/tasks/DailyTaskSceneMgr.h"
#include "ui/activities/tasks/TaskBoxDialog.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/LeftMenuMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

using namespace ActivityRig;

// These are task ids as the account stores them, not positions in a list.
constexpr int LoginTask = 1;
constexpr int BattlesTask = 11;
constexpr int BattlesForTheTask = 3;
// Added to the login task's 10, this puts the bar at 25.
constexpr int BattlesTaskScore = 15;
constexpr int DayLength = 24 * 3600;

/// A box's preview shows the chest that the dialog shows for it.
std::string PictureOf(GameRig& rig, const std::string& image) {
    // Sprites are compared by name, so the preview and the panel may hold separate objects for the
    // same picture.
    return rig.WaitFor(image)->Get<Image>()->GetSprite()->Name();
}

// Returns a reference into the account, to be read at once and not kept across a claim. An unknown
// id throws, so a test can't go on with an empty task.
const Msg::DailyTask& StoredTask(GameRig& rig, int id) {
    for (const Msg::DailyTask& task : rig.StoredAccount().tasks().tasks()) {
        if (task.id() == id) {
            return task;
        }
    }
    throw std::logic_error("no such task");
}

// Finds the row by id alone and doesn't look at whether the task can be claimed. The tests expect
// 0 just before they tap Receive, which names no row, so the task they mean has to be the top one.
int ReceivableRow(int taskId) {
    const auto& list = DailyTaskSceneMgr::Ins->TaskList;
    for (int i = 0; i < std::ssize(list); ++i) {
        if (list[i]->id() == taskId) {
            return i;
        }
    }
    return -1;
}

} // namespace

TEST(Tasks, BattlesAndTheLoginFillTheBarWhoseBoxesAndChestsOpen) {
    GameRig rig;
    rig.EnterMenu();
    AwaitQuiet(rig);
    for (int battle = 1; battle <= BattlesForTheTask; ++battle) {
        WinABattle(rig);
        EXPECT_EQ(StoredTask(rig, BattlesTask).process(), battle);
    }

    rig.Tap("QuestBtn");
    rig.WaitFor("DailyTaskPanel");
    rig.RunFor(1);
    rig.Shoot("activities/daily_tasks");
    EXPECT_EQ(ReceivableRow(LoginTask), 0);
    rig.Tap("DailyTaskPanel/Receive");
    AwaitQuiet(rig);
    rig.RunFor(2);
    EXPECT_TRUE(StoredTask(rig, LoginTask).isreceived());
    EXPECT_EQ(rig.StoredAccount().tasks().score(), 10);
    EXPECT_EQ(DailyTaskSceneMgr::Ins->CurUIScore, 10);

    // The battles fought finished their task, which pays its score too.
    EXPECT_EQ(ReceivableRow(BattlesTask), 0);
    rig.Tap("DailyTaskPanel/Receive");
    AwaitQuiet(rig);
    rig.RunFor(2);
    EXPECT_TRUE(StoredTask(rig, BattlesTask).isreceived());
    EXPECT_EQ(rig.StoredAccount().tasks().score(), 10 + BattlesTaskScore);
    EXPECT_EQ(DailyTaskSceneMgr::Ins->CurUIScore, 10 + BattlesTaskScore);

    // A day's worth of score, to reach the boxes.
    rig.EditAccount([](Server::Account& account) { account.mutable_tasks()->set_score(100); });
    // After the edit the client asks for its tasks again and the open panel is set up anew, so
    // that the taps below meet a score of 100.
    rig.Await(MainClient::Ins->RefreshTask());
    DailyTaskSceneMgr::Ins->Init();
    const int64_t gold = rig.StoredAccount().player().gold();
    // The first box pays at once, while Box5 below shows its contents in TaskBoxPanel before it is
    // opened.
    rig.Tap("DailyTaskPanel/Box1");
    AwaitQuiet(rig);
    EXPECT_GT(rig.StoredAccount().player().gold(), gold);
    // Daily and weekly chests share one list: Box1 is at index 0, Box5 at 4, Week1 at 5 and Week2
    // at 6.
    EXPECT_TRUE(rig.StoredAccount().tasks().boxes(0));

    rig.Tap("DailyTaskPanel/Box5");
    rig.WaitFor("TaskBoxPanel");
    EXPECT_TRUE(TaskBoxDialog::Ins->CanOpen);
    rig.RunFor(1);
    // Its counts read as those of every other chest's contents.
    EXPECT_TRUE(rig.FindAll("TaskBoxPanel/CardRt1").at(0)->GetBelow<Text>()->PlainText().starts_with("×"));
    EXPECT_TRUE(ButtonClearsTheParchment(rig));
    rig.Shoot("activities/daily_chest_preview");
    rig.Tap("TaskBoxPanel/Btn");
    // The chest's cards wait for taps, so they are tapped through before the rig is left to become
    // quiet.
    rig.TapThroughReveal();
    AwaitQuiet(rig);
    EXPECT_TRUE(rig.StoredAccount().tasks().boxes(4));
    EXPECT_TRUE(rig.IsShown("DailyTaskPanel"));

    // A weekly score of 300 reaches the first chest but not the second, so one edit serves both
    // kinds of preview.
    rig.EditAccount([](Server::Account& account) { account.mutable_tasks()->set_weekly_score(300); });
    rig.Await(MainClient::Ins->RefreshTask());
    DailyTaskSceneMgr::Ins->Init();
    // The second weekly chest is still out of reach: its preview only closes.
    rig.Tap("DailyTaskPanel/Week2");
    rig.WaitFor("TaskBoxPanel");
    EXPECT_FALSE(TaskBoxDialog::Ins->CanOpen);
    rig.RunFor(1);
    EXPECT_EQ(rig.TextOf("TaskBoxPanel/BtnText"), "确定");
    EXPECT_EQ(PictureOf(rig, "TaskBoxPanel/BoxIcon"), PictureOf(rig, "DailyTaskPanel/Week2/Chest"));
    EXPECT_TRUE(ButtonClearsTheParchment(rig));
    rig.Shoot("activities/weekly_chest_preview");
    // The tip's button stands beside the dialog's button, within reach, and opens the tip.
    rig.Tap("TaskBoxPanel/TipsBtn");
    rig.RunFor(0.3f);
    // A scale of 1 means that the tip has grown to its full size within the 0.3 s.
    EXPECT_FLOAT_EQ(rig.FindAll("TaskBoxPanel/Tips").at(0)->LocalScale().x, 1);
    rig.Shoot("activities/weekly_chest_preview_tips");
    rig.Tap("TaskBoxPanel/Tips");
    rig.RunFor(0.3f);
    rig.Tap("TaskBoxPanel/Btn");
    rig.RunUntil([] { return !Scenes::Find("TaskBoxPanel"); }, 2);
    // Confirming the preview of a chest out of reach must not mark it as opened.
    EXPECT_FALSE(rig.StoredAccount().tasks().boxes(6));
    rig.Tap("DailyTaskPanel/Week1");
    rig.WaitFor("TaskBoxPanel");
    EXPECT_TRUE(TaskBoxDialog::Ins->CanOpen);
    rig.RunFor(1);
    EXPECT_EQ(PictureOf(rig, "TaskBoxPanel/BoxIcon"), PictureOf(rig, "DailyTaskPanel/Week1/Chest"));
    EXPECT_TRUE(ButtonClearsTheParchment(rig));
    rig.Shoot("activities/weekly_chest_preview_open");
    rig.Tap("TaskBoxPanel/Btn");
    rig.TapThroughReveal();
    AwaitQuiet(rig);
    EXPECT_TRUE(rig.StoredAccount().tasks().boxes(5));

    // The countdown renews the tasks when the day turns.
    const int64_t day = rig.StoredAccount().tasks().day();
    // The date moves by just the time that is left, so the renewal falls due at once, and the wait
    // that follows covers the countdown and the server's work.
    rig.MoveDate(GameData::GetNowTimeSpanSec(GameData::TaskRefreshTime));
    rig.RunUntil([&] { return rig.StoredAccount().tasks().day() == day + 1; }, 5);
    AwaitQuiet(rig);
    EXPECT_EQ(GameData::CurTaskScore, 0);
    EXPECT_GT(GameData::TaskRefreshTime, DateTime::Now());
    EXPECT_FALSE(rig.StoredAccount().tasks().boxes(0));
    // The open dialog's countdown, which the chest views switched off and on, runs on to the next day.
    rig.RunFor(1.1f);
    // Over a second has passed, so a countdown that had stopped would show an older time than the
    // one worked out here.
    EXPECT_EQ(rig.TextOf("DailyTaskPanel/RefreshTime"),
              GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(GameData::TaskRefreshTime)));
    // A full day is 86400 s, so more than 86340 s must be left. The minute allows for the time
    // that the test itself takes.
    EXPECT_GT(GameData::GetNowTimeSpanSec(GameData::TaskRefreshTime), DayLength - 60);
    EXPECT_EQ(DailyTaskSceneMgr::Ins->CurUIScore, 0);
    rig.Shoot("activities/daily_tasks_renewed");
}

TEST(Tasks, AnAchievementsStarIsClaimedForItsGems) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_wintimes(3); });
    AwaitQuiet(rig);
    // The achievements are fetched before the panel opens, so that it has the three wins to show.
    rig.Await(MainClient::Ins->GetAchievement());
    rig.Tap("MenuBtn");
    rig.RunFor(0.5f);
    rig.Tap(MenuMgr::Ins->LMM->AchievementItem);
    rig.WaitFor("AchievementPanel");
    rig.RunFor(1);
    rig.Shoot("activities/achievements");
    const int64_t gems = rig.StoredAccount().player().gem();
    // The claimable ones come first.
    const Msg::AchType kind = AchievementSceneMgr::Ins->Achs.at(0).achid();
    // The kind was read before this tap, because a claim may change the order of the list.
    rig.Tap("AchievementPanel/Receive");
    AwaitQuiet(rig);
    // Stars are stored by kind counted from 1, so kind 1 is at index 0. This has to be an ASSERT,
    // because the next line would read past the end of a shorter list.
    ASSERT_GE(rig.StoredAccount().achievement_stars_size(), kind);
    EXPECT_EQ(rig.StoredAccount().achievement_stars(kind - 1), 1);
    EXPECT_EQ(rig.StoredAccount().player().gem(), gems + 10);
    EXPECT_EQ(GameData::Achs.at(kind)->star(), 1);
    rig.RunFor(1);
    rig.Shoot("activities/achievement_claimed");
}
