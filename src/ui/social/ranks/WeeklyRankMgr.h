#pragma once

#include "ui/menu/main_panel/TimedRefresh.h"
#include "ui/social/ranks/RankPanelBase.h"

#include <map>

class Button;
class LanguageLabel;
class OwnClanEntry;
class RecycledList;
class Text;
class ToggleGroup;
class TopRankItemUI;

/// This week's ranking of players and of clans, the gems of the top places, the time left, and the league chest.
/// When the week ends while it is shown, it claims the week's rewards.
class WeeklyRankMgr : public RankPanelBase {
public:
    static inline Ref<WeeklyRankMgr> Ins;

    WeeklyRankMgr() { tab = WeeklyTab; }

    void ChangeRank(bool showClan);
    void SubTabOnclick(int index);
    void Reload(bool clan);
    void ShowRules();
    void ShowLeagueChestDialog();
    void SelfGuildItemOnclick();
    void CheckChestDot();

private:
    REFLECT(WeeklyRankMgr, RankPanelBase, Fields(Title, RewardItems, ChestBtn, ChestIcon, ChestDot),
            Actions(SubTabOnclick, ShowRules, ShowLeagueChestDialog));

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void InitRewards(bool clan) const;
    Task<> IInit(bool clan);
    Task<> IRemainig();
    Task<> IClaim();

    Ref<LanguageLabel> Title;
    /// Each with "RankText" and "RewardText".
    std::vector<Ref<Node>> RewardItems;
    Ref<Node> ChestBtn;
    Ref<Node> ChestIcon;
    Ref<Node> ChestDot;

    /// The kinds loaded while the screen is open: 0 players, 1 clans.
    std::map<int, float> RewardRatios;
    TimedRefresh Claim;
};
