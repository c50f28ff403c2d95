#pragma once

#include "ui/activities/chapters/Chapters.h"
#include "ui/common/BaseDialog.h"

class RecycledList;

/// Lists the rewards of one chapter by level, or those of the final mode together with its two single rewards.
class PveRewardListMgr : public BaseDialog {
public:
    static inline Ref<PveRewardListMgr> Ins;

    /// The answer counts only for the final mode.
    void Init(int Level, const Msg::GetPveFMRewardInfoA& a);
    int Chapter() const { return chapter; }

    /// Redraws its rows, and the chapter screen behind it.
    void Refresh();
    /// `type` is a `Chapters::FinalReward`.
    void ReceiveReward(int type);

private:
    REFLECT(PveRewardListMgr, BaseDialog, Fields(ListView, Item4Bester, Item4Rank), Actions(ReceiveReward));

    void OnCreate() override;

    int RowCount() const;
    void ShowSingleRewards(const Msg::GetPveFMRewardInfoA& info);
    void ShowSingleReward(Chapters::FinalReward reward, const Msg::GetPveFMRewardInfoA& info);
    const Ref<Node>& BoxOf(Chapters::FinalReward reward) const;
    int GemsOf(Chapters::FinalReward reward) const;
    Task<> IReceiveReward(Chapters::FinalReward reward);

    Ref<RecycledList> ListView;
    Ref<Node> Item4Bester;
    Ref<Node> Item4Rank;

    int chapter = 1;
    int rankBand = 0;
};
