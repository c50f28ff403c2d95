#pragma once

#include "ui/menu/main_panel/TimedRefresh.h"
#include "ui/social/ranks/RankPanelBase.h"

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
class TotalRankMgr : public RankPanelBase {
public:
    static inline Ref<TotalRankMgr> Ins;

    TotalRankMgr() { tab = SeasonTab; }

    void ChangeRank(bool showClan, bool showFriend);
    void ChangRankBtnCallback(int index);
    void FriendBtnCallback();
    void Reload(bool clan);
    void ShowHistory();
    void ShowSeasonShop();
    void ShowSeasonDes();

    bool IsFriend = false;

private:
    REFLECT(TotalRankMgr, RankPanelBase, Fields(FriendBtn, FriendBtnText, HistoryBtn),
            Actions(ChangRankBtnCallback, FriendBtnCallback, ShowHistory, ShowSeasonShop, ShowSeasonDes));

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    Task<> IInit(bool clan);
    Task<> IRemainig();
    Task<> ISeasonChange();
    Task<> IGetHistoryInfo();

    Ref<Node> FriendBtn;
    Ref<LanguageLabel> FriendBtnText;
    Ref<Node> HistoryBtn;

    TimedRefresh SeasonTurn;
};
