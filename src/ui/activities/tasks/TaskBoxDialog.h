#pragma once

#include "ui/widgets/ChestPreviewDialog.h"

class LanguageLabel;

/// The preview of a box of the tasks, or of the training box that the first battles earn. Its button opens the chest
/// when it may, starts the next training battle while those are not done, or closes.
class TaskBoxDialog : public ChestPreviewDialog {
public:
    static inline Ref<TaskBoxDialog> Ins;

    /// `rewardId` is the `quest_award` row of a task box; the training box is chest 22.
    void Init(bool isTask, int rewardId, bool canOpen);
    void BtnOnclick();

    void OnCreate() override;
    void OnDestroy() override;

    bool IsTask = false;
    int RewardId = 0;
    bool CanOpen = false;

private:
    REFLECT(TaskBoxDialog, ChestPreviewDialog, Fields(BoxSpr2, BoxSpr3, BtnText, CloseBtn, PromptText, BalloonRoom),
            Actions(BtnOnclick));

    int ChestId() const;
    void ShowButton();
    void StartTraining();
    Task<> IOpen();
    Task<> IOpenTaskChest();
    Task<> IHandOver();

    Shared<Sprite> BoxSpr2;
    Shared<Sprite> BoxSpr3;
    Ref<LanguageLabel> BtnText;
    Ref<Node> CloseBtn;
    Ref<Node> PromptText;
    /// Room above the button for the training guide's balloon, while the first training is still to come.
    Ref<Node> BalloonRoom;
};
