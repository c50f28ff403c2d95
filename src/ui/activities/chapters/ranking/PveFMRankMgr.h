#pragma once

#include "protocol/msg.pb.h"
#include "ui/common/BaseDialog.h"

class PveFmRankItemUI;
class RecycledList;

/// The final mode's ranking of one ship, with buttons for the other ships and the table of rewards.
class PveFMRankMgr : public BaseDialog {
public:
    static inline Ref<PveFMRankMgr> Ins;

    void Init(const Msg::GetPveFMRankA& a);
    void ChangeShip(int shipId);
    /// Scrolls the ranking to the player's own row.
    void SelfItemOnclick();

    /// By rank.
    std::vector<Msg::Player4PveRank> Players;
    /// The ship whose ranking is shown, less one.
    int CurIndex = 0;

private:
    REFLECT(PveFMRankMgr, BaseDialog, Fields(ListView, ListView2, ListView3, SelfItem), Actions(SelfItemOnclick));

    void OnCreate() override;

    void ShowRanking(const Msg::GetPveFMRankA& ranking);
    void InitSelfInfo(const Msg::Player4PveRank& player);
    Task<> IChangeShip(int shipId);

    /// The players, the reward bands and the ships.
    Ref<RecycledList> ListView;
    Ref<RecycledList> ListView2;
    Ref<RecycledList> ListView3;
    Ref<PveFmRankItemUI> SelfItem;

    int SelfRank = 0;
};
