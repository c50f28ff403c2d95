#pragma once

#include "config/Tables.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

#include <map>

class AdventureMapMgr;
class Button;
class Image;
class LanguageLabel;
class Sprite;
class Text;

/// The quest panel beside the zoomed adventure map: the island's chain of quests as numbered blocks, the chosen
/// quest's task, progress and rewards, and the one button that goes where the quest is done or claims it.
class AdventureUIMgr : public Component {
public:
    using Quest = Row<Config::adventure>;

    void Show(int id);
    void Hide(bool newIsland, bool newWait);
    bool IsShow() const { return mIsShow; }

    void ArrowBtnOnclick();
    void ChangTo(bool ToNext);
    void ReceiveReward();

    int SelectedIndex() const { return CurSelectedIndex; }
    const std::vector<Ref<Node>>& QuestBlocks() const { return Blocks; }

private:
    REFLECT(AdventureUIMgr, Component,
            Fields(Arrow, TagBg, NameText, BlockItem, CornerSprs, BlockSprs, TaskName, TaskContent, Progressbar,
                   ProgressText, UnlockIcon, ReceiveBtn, ReceiveText, CompletedText, RewardItem, RewardBg),
            Actions(ArrowBtnOnclick, ChangTo, ReceiveReward));

    void OnCreate() override;
    void OnDestroy() override;

    void Init(int id);
    void AddOneBlock(const Quest& row, int index);
    int FaceOf(const Quest& row) const;
    void ChangeSelected(int index);
    void SetTaskContent();
    void ChangeProgress();
    void InitReward();
    Task<> IReceiveReward();
    Task<bool> IClaim(Quest quest, bool isChest);
    Task<> IFlyRewards();
    void FollowUp(const Quest& quest, bool wait);
    void PopTips();
    float RestX() const;

    Ref<Node> Arrow;
    Ref<Node> TagBg;
    Ref<LanguageLabel> NameText;
    Ref<Node> BlockItem;
    std::vector<Shared<Sprite>> CornerSprs;
    std::vector<Shared<Sprite>> BlockSprs;
    Ref<LanguageLabel> TaskName;
    Ref<LanguageLabel> TaskContent;
    Ref<Image> Progressbar;
    Ref<Text> ProgressText;
    Ref<Node> UnlockIcon;
    Ref<Button> ReceiveBtn;
    Ref<LanguageLabel> ReceiveText;
    Ref<Node> CompletedText;
    Ref<Node> RewardItem;
    Ref<Node> RewardBg;
    /// The tip bubble beside the panel, and its text.
    Ref<Node> TipsT;
    Ref<LanguageLabel> TipsText;

    bool isAnimationing = false;
    bool mIsShow = false;
    int CurSelectedIndex = 0;
    std::vector<Ref<Node>> Blocks;
    std::vector<Quest> Rds;
    std::vector<Ref<Node>> RewardItems;
    /// The gold item under 1 and the gem item under 2, which the coins fly from.
    std::map<int, Ref<Node>> RewardItemD;
    Tween TipsTextSep;
    TaskHandle claiming;
};
