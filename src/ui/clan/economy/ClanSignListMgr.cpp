/*
 * Copies an answer's members into the dialog's own list, sorts them and shows a row for each.
 */
#include "ui/clan/economy/ClanSignListMgr.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/RecycledList.h"

REGISTER(ClanSignListMgr);

void ClanSignListMgr::Init(const Msg::TodaySignMemberListA& answer) {
    Members.clear();
    for (const Msg::Player4Clan& member : answer.members()) {
        Members.push_back(MakeShared<Msg::Player4Clan>(member));
        // The answer proves the sign-in, so the cached clan member is marked as well; one that is
        // not cached is passed over.
        if (const auto known = GameData::GetClanMemberById(member.id())) {
            known->set_hassign(true);
        }
    }
    ClanMembers::Sort(Members);
    ListView->Show(static_cast<int>(Members.size()));
}
