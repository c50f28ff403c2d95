/*
 * Declares a dialog that owns its copies of the members and lends the list out as a
 * MemberListHost.
 */
#pragma once

#include "ui/clan/page/MemberListHost.h"
#include "ui/common/BaseDialog.h"

class RecycledList;

/// The members who signed in today.
class ClanSignListMgr : public BaseDialog, public MemberListHost {
public:
    void Init(const Msg::TodaySignMemberListA& answer);

    // Refers to the dialog's own list, so it must not outlive the dialog, and the next Init
    // changes it.
    const GameData::List<Msg::Player4Clan>& ListedMembers() const override { return Members; }

private:
    REFLECT(ClanSignListMgr, BaseDialog, Fields(ListView));

    Ref<RecycledList> ListView;
    GameData::List<Msg::Player4Clan> Members;
};
