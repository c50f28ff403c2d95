/*
 * Declares the achievement cell, which works on copies: the scene hands it a list index, and a
 * claim must write the new star back under that same index.
 */
#pragma once

#include "config/CfgMgr.h"
#include "engine/core/Shared.h"
#include "engine/ui/controls/RecycledList.h"

class AchievementSceneMgr;
class Image;
class LanguageLabel;
class Sprite;
class Text;

/// One achievement: its stars, the next target with the progress towards it, and the claim of its next star.
class AchievementItemUI : public Component, public ListCell {
public:
    // Runs again whenever the cell is given another row, so Init must reset all that the last one
    // left.
    void ScrollCellIndex(int idx) override { Init(idx); }
    void Init(int index);
    void RefreshProgress(int completedValue);
    void StartAnim();
    void Receive();

    void OnDestroy() override;

    int Index = 0;
    // Measured in Init and reused for the redraw after a claim.
    int CompletedValue = 0;
    int PreStar = 0; ///< The stars lit before a claim.

private:
    REFLECT(AchievementItemUI, Component,
            Fields(Stars, RewardTransform, RewardIcon, RewardText, ProgressBg, ProgressImage, ProgressText,
                   CompletedText, ReceiveBtn, Mask, Content, DiamondSpr, Bg1, Bg2),
            Actions(Receive));

    Task<> IReceive();
    void KillStarTweens();

    Ref<AchievementSceneMgr> Asm;
    Msg::Achievement Ach;
    // Empty where the table has no such achievement; RefreshProgress then leaves the cell as it
    // is.
    Row<Config::achievement> Rd;
    std::vector<Ref<Image>> Stars;
    Ref<Node> RewardTransform;
    Ref<Image> RewardIcon;
    Ref<Text> RewardText;
    Ref<Node> ProgressBg;
    Ref<Image> ProgressImage;
    Ref<Text> ProgressText;
    Ref<Node> CompletedText;
    Ref<Node> ReceiveBtn;
    Ref<Node> Mask;
    Ref<LanguageLabel> Content;
    Shared<Sprite> DiamondSpr;
    Shared<Sprite> Bg1;
    Shared<Sprite> Bg2;
};
