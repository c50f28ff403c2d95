#pragma once

#include "engine/core/Shared.h"
#include "engine/core/maths/Color.h"
#include "engine/ui/controls/RecycledList.h"
#include "ui/activities/chapters/Chapters.h"

class Image;
class LanguageLabel;
class Sprite;
class Text;

/// One chapter on the chapter screen, or the final mode: how far the player has come in it, and its next reward.
class PveItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override;

    /// Opens the list of its rewards.
    void OnClick();
    void ReceiveReward();
    void ShowRules();
    void ShowRank();
    void ShowPlayerInfo();

private:
    REFLECT(PveItemUI, Component,
            Fields(Icon, BgSprs, Name, Tips, LeveText, RankText, RulesBtn, ProgressText, ProgressTextColor,
                   CompletedIcon, LockIcon, BestName, BestLevel, BesterNameColor, UnReachPanel, CanReceivePanel),
            Actions(OnClick, ReceiveReward, ShowRules, ShowRank, ShowPlayerInfo));

    enum class Progress { Done, Current, Locked };

    bool IsFinalMode() const { return chapter == Chapters::FinalMode; }
    Progress CurrentProgress() const;

    void CheckState();
    void ShowProgress();
    void ShowBestPlayer();
    void ShowNextReward();

    Task<> IShowRewards();
    Task<> IReceiveReward();
    Task<> IShowRank();

    Ref<Image> Icon;
    std::vector<Shared<Sprite>> BgSprs;
    Ref<LanguageLabel> Name;
    Ref<LanguageLabel> Tips;
    Ref<Text> LeveText;
    Ref<Text> RankText;
    Ref<Node> RulesBtn;
    Ref<LanguageLabel> ProgressText;
    /// By Progress.
    std::vector<Color> ProgressTextColor;
    Ref<Node> CompletedIcon;
    Ref<Node> LockIcon;
    Ref<LanguageLabel> BestName;
    Ref<LanguageLabel> BestLevel;
    /// For another player, and for the player himself.
    std::vector<Color> BesterNameColor;
    Ref<Node> UnReachPanel;
    Ref<Node> CanReceivePanel;

    int chapter = 1;
    /// What the claim button claims: a single reward of the final mode if there is one, else that of a level.
    std::optional<Chapters::FinalReward> finalReward;
    Chapters::LevelReward reward;
};
