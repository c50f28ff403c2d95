#pragma once

#include "ui/common/BaseDialog.h"

class LanguageLabel;
class Text;

/// The task dialog: one row a task, each with its gold, a swap for another task and its claim. When the server's
/// renewal comes, every row slides over to its new task.
class TaskSceneMgr : public BaseDialog {
public:
    static inline Ref<TaskSceneMgr> Ins;

    /// Replaces row `index` by one for `taskId`, which rises into its place.
    void Refresh(int taskId, int index);
    void ShowBoxDialog();
    void OpenBox();
    void CheckProgress() {}
    void Close() { CloseAnim(SoundMgr::ButtonOff); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// The rows, in display order.
    std::vector<Ref<Node>> Items;

private:
    REFLECT(TaskSceneMgr, BaseDialog, Fields(Items, RefreshTime, RefreshLable), Actions(ShowBoxDialog, OpenBox, Close));

    Task<> IRemainig();
    Task<> IOpenBox();
    Task<> ScrollAnim(Ref<Node> outItem, Ref<Node> inItem);
    void SwapForRightToLeft();

    Ref<Text> RefreshTime;
    Ref<Node> RefreshLable;
    TaskHandle RmainingC;
};
