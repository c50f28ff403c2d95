#pragma once

#include "engine/scene/Node.h"
#include "ui/menu/main_panel/TimedRefresh.h"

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
class WeeklyRankMgr : public Component {
public:
    static inline Ref<WeeklyRankMgr> Ins;

    void ChangeRank(bool showClan);
    void SubTabOnclick(int index);
    void Reload(bool clan);
    void ShowRules();
    void ShowLeagueChestDialog();
    void SelfItemOnclick();
    void SelfGuildItemOnclick();
    void CheckChestDot();

private:
    REFLECT(WeeklyRankMgr, Component,
            Fields(Title, SubTabs, ListView, ListView4Clan, SelfInfoItem, SelfRow, SelfBtn, SelfGuildInfoItem,
                   RemainingTimeText, RewardItems, ChestBtn, ChestIcon, ChestDot),
            Actions(SubTabOnclick, SelfItemOnclick, ShowRules, ShowLeagueChestDialog));

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void InitRewards(bool clan) const;
    Task<> IInit(bool clan);
    Task<> IRemainig();
    Task<> IClaim();

    Ref<LanguageLabel> Title;
    Ref<ToggleGroup> SubTabs;
    Ref<RecycledList> ListView;
    Ref<RecycledList> ListView4Clan;
    /// The own entry under the list: its row, and the button over it that jumps to its place.
    Ref<Node> SelfInfoItem;
    Ref<TopRankItemUI> SelfRow;
    Ref<Button> SelfBtn;
    Ref<OwnClanEntry> SelfGuildInfoItem;
    Ref<Text> RemainingTimeText;
    /// Each with "RankText" and "RewardText".
    std::vector<Ref<Node>> RewardItems;
    Ref<Node> ChestBtn;
    Ref<Node> ChestIcon;
    Ref<Node> ChestDot;

    bool ShowsClans = false;
    int SelfRank = 0;
    int SelfGuildRank = 0;
    /// The kinds loaded while the screen is open: 0 players, 1 clans.
    std::map<int, float> RewardRatios;
    TaskHandle C;
    TimedRefresh Claim;
};
