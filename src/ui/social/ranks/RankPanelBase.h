#pragma once

#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

class Button;
class OwnClanEntry;
class RecycledList;
class Text;
class ToggleGroup;
class TopRankItemUI;

/// What the week's and the season's rankings share: a players' and a clans' list on two sub-tabs, each with the own
/// entry under it, kept in the rankings screen under the panel's tab.
class RankPanelBase : public Component {
public:
    void SelfItemOnclick();

protected:
    static constexpr int PlayersTab = 0;
    static constexpr int ClansTab = 1;
    /// The rankings screen's tabs, as `RankSceneMgr` numbers them.
    static constexpr int WeeklyTab = 0;
    static constexpr int SeasonTab = 1;

    /// Shows that sub-tab, and says whether its list is loaded.
    bool ShowSubTab(bool showClan);
    /// Loads the clans' list and the own clan's entry; gives the answer's reward ratio.
    Task<float> ILoadClans(bool season);
    /// Keeps the players of an answer, shown by week or by season, with the own entry.
    template <class Answer>
    void TakePlayers(const Answer& answer, bool weekly);
    /// Empties the players' list before a load.
    void ClearPlayers();

    Ref<ToggleGroup> SubTabs;
    Ref<RecycledList> ListView;
    Ref<RecycledList> ListView4Clan;
    /// The own entry under the list: its row, and the button over it that jumps to its place.
    Ref<Node> SelfInfoItem;
    Ref<TopRankItemUI> SelfRow;
    Ref<Button> SelfBtn;
    Ref<OwnClanEntry> SelfGuildInfoItem;
    Ref<Text> RemainingTimeText;

    bool ShowsClans = false;
    int SelfRank = 0;
    int SelfGuildRank = 0;
    TaskHandle C;
    /// Of the rankings screen, under which the lists are kept.
    int tab = 0;

private:
    REFLECT(RankPanelBase, Component,
            Fields(SubTabs, ListView, ListView4Clan, SelfInfoItem, SelfRow, SelfBtn, SelfGuildInfoItem,
                   RemainingTimeText),
            Actions(SelfItemOnclick));

    void ShowOwnPlayer(const Msg::Player4Rank& self, bool weekly, int listed);
    std::vector<Msg::Player4Rank>& Players() const;
};

template <class Answer>
void RankPanelBase::TakePlayers(const Answer& answer, bool weekly) {
    auto& players = Players();
    players.assign(answer.players().begin(), answer.players().end());
    std::ranges::stable_sort(players, {}, &Msg::Player4Rank::rank);
    ShowOwnPlayer(answer.selfinfo(), weekly, static_cast<int>(players.size()));
}
