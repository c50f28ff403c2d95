#pragma once

#include "engine/core/Shared.h"
#include "engine/ui/controls/RecycledList.h"
#include "rules/Reward.h"
#include "ui/economy/pass/BattlePassSceneMgr.h"

class AlphaGroup;
class Button;
class Image;
class LanguageLabel;
class RewardView;
class Sprite;
class Text;

/// One level of the pass: its two rewards, and the claim, the quick level-up or the lock that it offers.
class BattlePassRewardItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override { Init(idx); }
    void Init(int index);
    void CheckBtn();
    void BtnOnclick();
    /// Taps on the free and on the paid reward: what the reward is, where a dialog says it.
    void Btn1Onclick();
    void Btn2Onclick();

    int Index = 0;
    BPRewardStruct BPR;

private:
    REFLECT(BattlePassRewardItemUI, Component,
            Fields(ProgressText, Pos1, Pos2, Side1, Side2, Bg, BgSprs, Btn, BtnSprs, BtnText, QuickOpenCost,
                   CompletedIcon, UnlockIcon, SelcetedIcon),
            Actions(BtnOnclick));

    bool IsDone() const;
    void ShowReward(RewardView& holder, int kind, const Reward& reward);
    void Shine(const Ref<Node>& light1, const Ref<Node>& light2);
    void ShowDetails(const Reward& reward, bool isPaid);
    Task<> IReceive(bool isVip);
    Task<> IQuickLvUp();
    void SureQuickLvUp();

    Ref<Text> ProgressText;
    Ref<RewardView> Pos1;
    Ref<RewardView> Pos2;
    Ref<AlphaGroup> Side1;
    Ref<AlphaGroup> Side2;
    Ref<Image> Bg;
    std::vector<Shared<Sprite>> BgSprs;
    Ref<Button> Btn;
    std::vector<Shared<Sprite>> BtnSprs;
    Ref<LanguageLabel> BtnText;
    Ref<Text> QuickOpenCost;
    Ref<Node> CompletedIcon;
    Ref<Node> UnlockIcon;
    Ref<Node> SelcetedIcon;
};
