/*
 * Declares a dialog that owns its ranked copies of the members and lends the list out as a
 * MemberListHost.
 */
#pragma once

#include "ui/clan/page/MemberListHost.h"
#include "ui/common/BaseDialog.h"

class RecycledList;

/// The clan's members by what they contributed today.
class ContributionRankMgr : public BaseDialog, public MemberListHost {
public:
    void Init(const Msg::TodayContributionRankA& answer);

    // Rows are in rank order once Init has sorted them; the reference must not outlive the dialog.
    const GameData::List<Msg::Player4Clan>& ListedMembers() const override { return Members; }

private:
    REFLECT(ContributionRankMgr, BaseDialog, Fields(ListView));

    Ref<RecycledList> ListView;
    GameData::List<Msg::Player4Clan> Members;
};
