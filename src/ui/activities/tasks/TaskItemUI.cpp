/*
 * Ties one row of the task dialog to a task in the store and draws it from there. Init looks up
 * the row's child nodes by name, so it has to run before a redraw. Both buttons start a coroutine
 * that asks the server: a swap stores the new task and has the dialog replace the whole row, while
 * a claim redraws this row in place.
 */
#include "ui/activities/tasks/TaskItemUI.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/activities/tasks/QuestText.h"
#include "ui/activities/tasks/TaskSceneMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(TaskItemUI);

// A row cloned by the dialog runs this again, which points the references at its own children.
void TaskItemUI::Init(int id, const Ref<TaskSceneMgr>& mgr, int index) {
    const Ref<Node> row = GetNode();
    RewardGold = row->Find<Text>("RewardText");
    Content = row->Find<LanguageLabel>("Text");
    ProgressBg = row->Find("ProgressBg");
    ProgressText = ProgressBg->Find<Text>("ProgressText");
    CompletedText = ProgressBg->Find("CompletedText");
    RefreshBtn = row->Find("RefreshBtn");
    ReceiveBtn = row->Find("ReceiveBtn");
    TaskId = id;
    Mgr = mgr;
    Index = index;
    Refresh();
}

void TaskItemUI::Refresh() {
    const auto task = GameData::MyTaskList.ValueOr(TaskId);
    if (!task) {
        return;
    }
    RewardGold->SetText(std::to_string(task->rewardgold()));
    // The store holds the day's tasks, whose ids are no quest kinds: each reads as the daily dialog reads it.
    QuestText::ShowDailyTask(*Content, *task);
    // The bar gives way to the claim button only between completion and claim. With a condition of
    // 5: at 3 the bar shows the count, at 5 unclaimed it is hidden, and once claimed it returns
    // with the completed mark.
    const bool done = task->process() >= task->condition();
    ProgressBg->SetActive(!done || task->isreceived());
    CompletedText->SetActive(done);
    ProgressText->GetNode()->SetActive(!done);
    ProgressText->SetText(fmt::format("<color=#6EEE0FFF>{}</color>/{}", task->process(), task->condition()));
    RefreshBtn->SetLocalScale(1);
    ReceiveBtn->SetActive(done && !task->isreceived());
}

void TaskItemUI::RefreshItem() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IRefreshItem(), "IRefreshItem");
}

Task<> TaskItemUI::IRefreshItem() {
    const LoadingGuard loading;
    const Msg::RefreshOneTaskA answer = co_await MainClient::Ins->RefreshOneTask(TaskId);
    // Mgr is tested after the wait, since the dialog can close while the request is under way.
    if (answer.rlt() != Msg::RefreshOneTaskA::Success || !Mgr) {
        co_return;
    }
    // The answer brings the new task, which the store keeps under its id until the next renewal.
    const Msg::Task& swapped = answer.task();
    auto task = MakeShared<Msg::DailyTask>();
    task->set_id(swapped.id());
    task->set_condition(swapped.condition());
    task->set_param(swapped.param());
    task->set_process(swapped.process());
    task->set_rewardgold(swapped.rewardgold());
    GameData::MyTaskList[swapped.id()] = task;
    // Comes last: the dialog clones this row for the new id and destroys this one after the slide.
    Mgr->Refresh(swapped.id(), Index);
}

void TaskItemUI::Receive() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IReceive(), "IReceive");
}

// The final redraw reads the store again, so it shows the claim only if the store has it by then.
Task<> TaskItemUI::IReceive() {
    const LoadingGuard loading;
    if (co_await MainClient::Ins->ReceiveTask(TaskId) != Msg::ReceiveTaskA::Success) {
        co_return;
    }
    MenuMgr::Ins->AnimationGetGold(GetNode(), false);
    Refresh();
    if (MainSceneMgr::Ins) {
        MainSceneMgr::Ins->RefreshTask();
    }
}
