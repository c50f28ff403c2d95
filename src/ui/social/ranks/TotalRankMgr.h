#pragma once

#include "engine/scene/Node.h"
#include "ui/menu/main_panel/TimedRefresh.h"

class Button;
class LanguageLabel;
class OwnClanEntry;
class RecycledList;
class Text;
class ToggleGroup;
class TopRankItemUI;

/// The season's ranking of all players or of the friends, and of clans, with the time left in the season and the
/// ways to the past seasons, the season shop and the rules. When the season ends while it is shown, the new season
/// is fetched and announced.
class TotalRankMgr : public Component {
public:
    static inline Ref<TotalRankMgr> Ins;

    void ChangeRank(bool showClan, bool showFriend);
    void ChangRankBtnCallback(int index);
    void FriendBtnCallback();
    void Reload(bool clan);
    void SelfItemOnclick();
    void ShowHistory();
    void ShowSeasonShop();
    void ShowSeasonDes();

    bool IsFriend = false;

private:
    REFLECT(TotalRankMgr, Component,
            Fields(SubTabs, ListView, ListView4Clan, SelfInfoItem, SelfRow, SelfBtn, SelfGuildInfoItem,
                   RemainingTimeText, FriendBtn, FriendBtnText, HistoryBtn),
            Actions(ChangRankBtnCallback, FriendBtnCallback, SelfItemOnclick, ShowHistory, ShowSeasonShop,
                    ShowSeasonDes));

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    Task<> IInit(bool clan);
    Task<> IRemainig();
    Task<> ISeasonChange();
    Task<> IGetHistoryInfo();

    Ref<ToggleGroup> SubTabs;
    Ref<RecycledList> ListView;
    Ref<RecycledList> ListView4Clan;
    /// The own entry under the list: its row, and the button over it that jumps to its place.
    Ref<Node> SelfInfoItem;
    Ref<TopRankItemUI> SelfRow;
    Ref<Button> SelfBtn;
    Ref<OwnClanEntry> SelfGuildInfoItem;
    Ref<Text> RemainingTimeText;
    Ref<Node> FriendBtn;
    Ref<LanguageLabel> FriendBtnText;
    Ref<Node> HistoryBtn;

    bool ShowsClans = false;
    int SelfRank = 0;
    TaskHandle C;
    TimedRefresh SeasonTurn;
};
