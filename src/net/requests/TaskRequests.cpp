/*
 * Sends the requests for tasks, their rewards, chests and achievements, and copies what each
 * answer reports into `GameData` and the player's own record. `RefreshTask` rebuilds the task
 * list, the reward flags and the scores from one answer; the claiming methods then update single
 * entries of that state. The templates at the top let answers of different message types share the
 * same merging steps. Most methods return the result code, so a caller learns the outcome while
 * the shared data is already up to date.
 */
#include "net/MainClient.h"

#include "data/GameData.h"
#include "data/Rewards.h"
#include "data/ServerValues.h"
#include "data/account/AttributionMgr.h"
#include "net/Hotfix.h"
#include "net/requests/BalanceTable.h"
#include "net/requests/Merging.h"

namespace {

constexpr size_t ScoreRewards = 7;
// The chest outside training has no flag of its own: it takes the fifth place among the score
// rewards, which is element 4 of `TaskRewardStates`.
constexpr int TaskChestRewardId = 5;
constexpr int TrainingDone = 4;

/// What has been claimed before counts as claimed too.
template <class Answer>
bool IsClaimed(const Answer& answer) {
    return answer.rlt() == Answer::Success || answer.rlt() == Answer::Err_Received;
}

template <class Answer>
void MergeTaskClaim(int taskId, const Answer& answer) {
    // A task that was claimed earlier is marked as well, which brings a stale local list back in
    // line. The finish event below is sent for a fresh success only, so that a repeated claim is
    // not counted twice. A task missing from the list skips the mark but not the event.
    if (const auto task = GameData::MyTaskList.ValueOr(taskId); task && IsClaimed(answer)) {
        task->set_isreceived(true);
    }
    if (answer.rlt() == Answer::Success) {
        AttributionMgr::SendEvent(AttributionMgr::TaskFinish);
    }
}

template <class Answer>
void MergeScores(const Answer& answer) {
    // Both scores are totals that replace the old values, so merging the same answer twice changes
    // nothing.
    GameData::CurTaskScore = answer.cursocre();
    GameData::CurWeeklyTaskScore = answer.curweeklysocre();
}

void MarkRewardClaimed(int rewardId) {
    // Reward ids count from 1 and the flags from 0: id 7 sets element 6, the last of the seven. An
    // id without an entry is ignored.
    if (HasEntry(GameData::TaskRewardStates, rewardId)) {
        GameData::TaskRewardStates[rewardId - 1] = true;
    }
}

} // namespace

Task<> MainClient::RefreshTask() {
    PATCH_POINT(MainClient::RefreshTask);
    const auto answer = co_await DoRequestEasy(Msg::RefreshDailyTaskR());
    // The old list stays visible until the answer is in. From here on nothing is awaited, so no
    // other coroutine on this thread sees the list half filled, and tasks that the server no
    // longer names disappear.
    GameData::MyTaskList.clear();
    for (const Msg::DailyTask& task : answer.tasklist()) {
        GameData::MyTaskList[task.id()] = Share(task);
    }
    GameData::TaskRewardStates = ParseFlags(answer.rewardrecievedstate(), "1");
    // The list gets exactly seven flags whatever the answer held: missing ones are added as
    // unclaimed and surplus ones are cut.
    GameData::TaskRewardStates.resize(ScoreRewards);
    GameData::TaskRefreshTime = SecondsFromNow(answer.nextrefreshtime());
    MergeScores(answer);
    GameData::TaskRewardAmount = answer.rewards();
}

Task<Msg::RefreshOneTaskA> MainClient::RefreshOneTask(int taskId) {
    PATCH_POINT(MainClient::RefreshOneTask, taskId);
    Msg::RefreshOneTaskR request;
    request.set_id(taskId);
    auto answer = co_await DoRequestEasy(request);
    if (answer.rlt() == Msg::RefreshOneTaskA::Success) {
        // Only the replaced task goes. Nothing is put in its place here, which is why the caller
        // receives the whole answer and not just the result code.
        GameData::MyTaskList.erase(taskId);
    }
    co_return answer;
}

Task<Msg::ReceiveTaskA::Rlt> MainClient::ReceiveTask(int taskId) {
    PATCH_POINT(MainClient::ReceiveTask, taskId);
    Msg::ReceiveTaskR request;
    request.set_id(taskId);
    const auto answer = co_await DoRequestEasy(request);
    // This kind of claim changes balances but no scores; `ReceiveDailyTask` does the reverse.
    MergeTaskClaim(taskId, answer);
    MergeBalances(answer);
    co_return answer.rlt();
}

Task<Msg::ReceiveDailyTaskA::Rlt> MainClient::ReceiveDailyTask(int taskId) {
    PATCH_POINT(MainClient::ReceiveDailyTask, taskId);
    Msg::ReceiveDailyTaskR request;
    request.set_id(taskId);
    const auto answer = co_await DoRequestEasy(request);
    MergeTaskClaim(taskId, answer);
    MergeScores(answer);
    co_return answer.rlt();
}

Task<Msg::ReceiveDailyTaskRewardA::Rlt> MainClient::ReceiveTaskReward(int rewardId) {
    PATCH_POINT(MainClient::ReceiveTaskReward, rewardId);
    Msg::ReceiveDailyTaskRewardR request;
    request.set_rewardid(rewardId);
    const auto answer = co_await DoRequestEasy(request);
    // An answer of "already received" sets the flag too, so the reward stops looking available.
    if (IsClaimed(answer)) {
        MarkRewardClaimed(rewardId);
    }
    MergeBalances(answer);
    MergeScores(answer);
    co_return answer.rlt();
}

Task<Msg::PickTaskChestA::Rlt> MainClient::PickTaskChest(bool isTraining) {
    PATCH_POINT(MainClient::PickTaskChest, isTraining);
    Msg::PickTaskChestR request;
    request.set_isnewfight(isTraining);
    const auto merge = [isTraining](const Msg::PickTaskChestA& answer) {
        // Content, times and flags change on success alone; any other result leaves the local
        // state as it was.
        if (answer.rlt() != Msg::PickTaskChestA::Success) {
            return;
        }
        Rewards::AddChestContent(answer.pices(), answer.gold(), answer.rewardgem());
        // The training chest only moves the training progress on. The time of the last chest and
        // the reward flag belong to the regular chest and must stay untouched.
        if (isTraining) {
            Me().tranningProgress = TrainingDone;
        } else {
            Me().lastTask = SecondsAgo(answer.lasttask());
            MarkRewardClaimed(TaskChestRewardId);
        }
    };
    const auto answer = co_await DoRequest(request, merge);
    co_return answer.rlt();
}

Task<Msg::PickTaskWeeklyChestA::Rlt> MainClient::PickTaskWeeklyChest(int rewardId) {
    PATCH_POINT(MainClient::PickTaskWeeklyChest, rewardId);
    Msg::PickTaskWeeklyChestR request;
    request.set_rewardid(rewardId);
    const auto merge = [rewardId](const Msg::PickTaskWeeklyChestA& answer) {
        if (answer.rlt() == Msg::PickTaskWeeklyChestA::Success) {
            Rewards::AddChestContent(answer.pices(), answer.gold(), answer.rewardgem());
            GameData::CurWeeklyTaskScore = answer.curweeklysocre();
            // Weekly rewards use the same flag list and the same ids from 1 as
            // `ReceiveTaskReward`. The daily score is not part of this merge.
            MarkRewardClaimed(rewardId);
        }
    };
    const auto answer = co_await DoRequest(request, merge);
    co_return answer.rlt();
}

Task<> MainClient::GetAchievement() {
    PATCH_POINT(MainClient::GetAchievement);
    const auto merge = [](const Msg::AchievementA& answer) {
        for (const Msg::Achievement& achievement : answer.ach()) {
            // Entries are replaced by id and the map is not cleared, so achievements absent from
            // the answer keep their last known state.
            GameData::Achs[achievement.achid()] = Share(achievement);
        }
    };
    co_await DoRequest(Msg::AchievementR(), merge);
}

Task<Msg::AchievementFinishA::Rlt> MainClient::AchievementFinish(Msg::AchType id) {
    PATCH_POINT(MainClient::AchievementFinish, id);
    Msg::AchievementFinishR request;
    request.set_achid(id);
    const auto merge = [](const Msg::AchievementFinishA& answer) {
        MergeBalances(answer);
        // Level and experience are totals, not gains. The entry in `Achs` is not changed here; it
        // keeps its old state until `GetAchievement` runs again.
        Me().lv = answer.playerlv();
        Me().exp = answer.playerexp();
    };
    const auto answer = co_await DoRequest(request, merge);
    co_return answer.rlt();
}
