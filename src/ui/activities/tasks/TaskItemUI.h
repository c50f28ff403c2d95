#pragma once

#include "engine/scene/Node.h"

class LanguageLabel;
class TaskSceneMgr;
class Text;

/// One row of the task dialog.
class TaskItemUI : public Component {
public:
    void Init(int id, const Ref<TaskSceneMgr>& mgr, int index);
    /// Redraws from the task store; a task that is not there leaves the row as it was.
    void Refresh();
    void RefreshItem();
    void Receive();

    int TaskId = 0;
    int Index = 0;

private:
    REFLECT(TaskItemUI, Component, Actions(RefreshItem, Receive));

    Task<> IRefreshItem();
    Task<> IReceive();

    Ref<TaskSceneMgr> Mgr;
    Ref<Text> RewardGold;
    Ref<LanguageLabel> Content;
    Ref<Node> ProgressBg;
    Ref<Text> ProgressText;
    Ref<Node> CompletedText;
    Ref<Node> RefreshBtn;
    Ref<Node> ReceiveBtn;
};
