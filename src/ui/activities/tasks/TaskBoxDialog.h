#pragma once

#include "engine/core/Shared.h"
#include "ui/common/BaseDialog.h"

class Image;
class LanguageLabel;
class Sprite;
class Text;

/// Shows what a chest holds before it is opened: a box of the tasks, or the training box that the first battles earn.
/// Its button opens the chest when it may, starts the next training battle while those are not done, or closes.
class TaskBoxDialog : public BaseDialog {
public:
    static inline Ref<TaskBoxDialog> Ins;

    /// `rewardId` is the `quest_award` row of a task box; the training box is chest 22.
    void Init(bool isTask, int rewardId, bool canOpen);
    void BtnOnclick();
    void ShowTips(bool show);
    void Close() { CloseAnim(SoundMgr::ButtonOff); }

    void OnCreate() override;
    void OnDestroy() override;

    bool IsTask = false;
    int RewardId = 0;
    bool CanOpen = false;

private:
    REFLECT(TaskBoxDialog, BaseDialog,
            Fields(Light, BoxIcon, BoxSpr2, BoxSpr3, BtnText, CloseBtn, PromptText, CardNum, GoldNum, Rt1, Rt2, GoldBg,
                   CardBg1, CardBg2, CardNum2, GoldNum2, CardRt1, CardRt2, CardRt3, LeastCard1Num, LeastCard2Num,
                   LeastCard3Num, CardIcon, CardIcons, CardIcons2, CardSprs, CardDropRate1, CardDropRate2,
                   CardDropRate3, Tips),
            Actions(BtnOnclick, ShowTips, Close));

    int ChestId() const;
    void ShowContents(int chestId);
    void ShowGuaranteed(const std::array<int, 3>& least);
    void ShowButton();
    void StartTraining();
    Task<> IOpen();
    Task<> IOpenTaskChest();
    Task<> IScaleTips(float target, float duration);
    Task<> IHandOver();

    Ref<Image> Light;
    Ref<Image> BoxIcon;
    Shared<Sprite> BoxSpr2;
    Shared<Sprite> BoxSpr3;
    Ref<LanguageLabel> BtnText;
    Ref<Node> CloseBtn;
    Ref<Node> PromptText;

    // Without guaranteed pieces.
    Ref<Text> CardNum;
    Ref<Text> GoldNum;
    Ref<Node> Rt1;
    Ref<Node> Rt2;
    Ref<Node> GoldBg;
    Ref<Node> CardBg1;

    // With them: one cell for each of rare, epic and legendary.
    Ref<Node> CardBg2;
    Ref<Text> CardNum2;
    Ref<Text> GoldNum2;
    Ref<Node> CardRt1;
    Ref<Node> CardRt2;
    Ref<Node> CardRt3;
    Ref<Text> LeastCard1Num;
    Ref<Text> LeastCard2Num;
    Ref<Text> LeastCard3Num;

    Ref<Image> CardIcon;
    std::vector<Ref<Image>> CardIcons;
    std::vector<Ref<Image>> CardIcons2;
    std::vector<Shared<Sprite>> CardSprs; ///< The cards of a captains' chest.

    Ref<Text> CardDropRate1;
    Ref<Text> CardDropRate2;
    Ref<Text> CardDropRate3;

    Ref<Node> Tips;
    bool IsShow = false;
    TaskHandle C;
};
