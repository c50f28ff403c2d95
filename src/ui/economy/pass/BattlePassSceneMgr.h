#pragma once

#include "engine/scene/Node.h"

class Image;
class LanguageLabel;
class RecycledList;
class Text;

/// One level of the pass: its free and paid rewards, as `battle_pass_reward` rows, and its score.
struct BPRewardStruct {
    int Reward1Type = -1;
    std::int64_t Reward1Num = 0;
    int Reward1Id = 0;
    int Reward1ModuleType = 0;
    int Reward2Type = -1;
    std::int64_t Reward2Num = 0;
    int Reward2Id = 0;
    int Reward2ModuleType = 0;
    bool IsBetter = false;
    int Cost = 0;
    int NeedScore = 0;   ///< Cumulative.
    int LvNeedScore = 0; ///< Its own.
};

/// The battle pass: the season's levels, reached by score and unlocked day by day, each with a free reward and one
/// for the pass VIP.
class BattlePassSceneMgr : public Component {
public:
    static inline Ref<BattlePassSceneMgr> Ins;

    void Init();
    void RefreshList();
    void ToCurIndex();
    void BackMain();
    void GetVipBtnOnclick();
    /// The pass VIP's offers, also from a level that needs the VIP.
    static void ShowVipDialog();
    /// The help button: the pass's rules.
    void ShowRules();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Whether the score has not yet passed the level `vip_quick_open_num` places before the last.
    bool EnoughDays = true;
    std::vector<BPRewardStruct> Rewards;

private:
    REFLECT(BattlePassSceneMgr, Component,
            Fields(Season, Title, HelpBtn, ProgressText, Progress, Score, ScoreIcon, CompletedPanel, VipIcon,
                   GetVipPanel, RemainingText, RemainingLabel, ListView),
            Actions(BackMain, GetVipBtnOnclick, ShowRules));

    void InitList();
    void SetProgress();
    void ShowRemaining();
    Task<> IToIndex();

    Ref<LanguageLabel> Season;
    Ref<LanguageLabel> Title;
    Ref<Node> HelpBtn;
    Ref<Text> ProgressText;
    Ref<Image> Progress;
    Ref<Text> Score;
    Ref<Node> ScoreIcon;
    Ref<Node> CompletedPanel;
    Ref<Node> VipIcon;
    Ref<Node> GetVipPanel;
    Ref<Text> RemainingText;
    Ref<LanguageLabel> RemainingLabel;
    Ref<RecycledList> ListView;
};
