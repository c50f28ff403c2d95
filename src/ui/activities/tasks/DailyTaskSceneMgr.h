#pragma once

#include "engine/core/Shared.h"
#include "ui/common/BaseDialog.h"

class Image;
class LanguageLabel;
class RecycledList;
class Sprite;
class Text;

/// The day's tasks: claiming one adds its score to the day's and the week's, whose boxes pay gold, gems and chests.
/// A countdown renews the tasks when the server's day turns.
class DailyTaskSceneMgr : public BaseDialog {
public:
    static inline Ref<DailyTaskSceneMgr> Ins;

    void Init();
    void Refresh() { Init(); }
    void RefreshList();
    void CheckProgress();
    void RefreshSubscribe();
    void AnimationGetScore(int score, Vec3 fromPos);

    void ReceiveReward(int index);
    /// A weekly box by its `quest_award` row; without one the daily chest.
    void ShowBoxDialog(int id);
    void Close() { CloseAnim(SoundMgr::ButtonOff); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// The tasks shown, in display order.
    std::vector<Shared<Msg::DailyTask>> TaskList;
    float Benefit = 0;  ///< The subscription's bonus, in percent.
    int CurUIScore = 0; ///< The day's score as the bar shows it, while score icons are flying.

private:
    REFLECT(DailyTaskSceneMgr, BaseDialog,
            Fields(RewardItems, Progress, WeeklyScoreLabel, WeeklyRewardLabel1, WeeklyRewardLabel2, Light1, Light2,
                   RefreshTime, RewardIconGem, ScoreIcon, ListView),
            Optional(SBM), Actions(ReceiveReward, ShowBoxDialog, Close));

    Task<> IRemainig();
    Task<> IReceiveReward(int index);
    void ShowAmounts();
    void ScoreArrived(const Ref<Node>& icon);
    bool IsClaimed(int slot) const;

    std::vector<Ref<Node>> RewardItems;
    Ref<Image> Progress;
    Ref<LanguageLabel> WeeklyScoreLabel;
    Ref<LanguageLabel> WeeklyRewardLabel1;
    Ref<LanguageLabel> WeeklyRewardLabel2;
    Ref<Node> Light1;
    Ref<Node> Light2;
    Ref<Text> RefreshTime;
    TaskHandle RmainingC;
    Shared<Sprite> RewardIconGem;
    Ref<Node> ScoreIcon;
    std::vector<Ref<Node>> StarIcons;
    Ref<RecycledList> ListView;
    Ref<Node> SBM; ///< The subscription's badge.
    Object subscriptions;
};
