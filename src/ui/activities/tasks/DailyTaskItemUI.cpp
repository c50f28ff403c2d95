/*
 * Shows one entry of the manager's sorted TaskList and claims it. A claim sends the task's id,
 * lets the manager fly the score icons, and then has the whole list rebuilt, which may give this
 * cell another task.
 */
#include "ui/activities/tasks/DailyTaskItemUI.h"

#include "config/CfgMgr.h"
#include "engine/core/strings/Parse.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/activities/tasks/DailyTaskSceneMgr.h"
#include "ui/activities/tasks/QuestText.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(DailyTaskItemUI);

void DailyTaskItemUI::Init(int index) {
    Index = index;
    Mgr = DailyTaskSceneMgr::Ins;
    if (!Mgr) {
        return;
    }
    const Msg::DailyTask& task = *Mgr->TaskList.at(index);
    Name->UpdateValue(fmt::format("[[daily_quest_name{}]]", task.id()));
    QuestText::ShowDailyTask(*Content, task);
    const auto quest = CfgMgr::GetRecordById<Config::new_quest>(task.id());
    ScoreText->SetText(std::to_string(quest ? quest->score() : 0));
    const bool done = task.process() >= task.condition();
    // Exactly one of the three shows: the icon once received, the button when done but unclaimed,
    // the progress bar otherwise.
    CompletedIcon->SetActive(task.isreceived());
    ReceiveBtn->SetActive(!task.isreceived() && done);
    ProgressBg->SetActive(!task.isreceived() && !done);
    // The fill stops at 1, but the text does not: 7 of 5 gives a full bar and "7/5".
    ProgressBar->SetFill(
        std::min(1.0F, SafeDivide(static_cast<float>(task.process()), static_cast<float>(task.condition()))));
    ProgressText->SetText(fmt::format("{}/{}", task.process(), task.condition()));
}

void DailyTaskItemUI::Receive() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IReceive(), "IReceive");
}

Task<> DailyTaskItemUI::IReceive() {
    const LoadingGuard loading;
    const int taskId = Mgr->TaskList.at(Index)->id();
    const auto result = co_await MainClient::Ins->ReceiveDailyTask(taskId);
    // The dialog may have been closed while the request ran.
    if (!Mgr) {
        co_return;
    }
    if (result == Msg::ReceiveDailyTaskA::Success) {
        // The score is read back from the label; text that is no number counts as 0 and sends no
        // icons.
        const int score = TryParse<int>(ScoreText->PlainText()).value_or(0);
        Mgr->AnimationGetScore(score, GetNode()->Find("RewardIcon")->Position());
    }
    Mgr->RefreshList();
}
