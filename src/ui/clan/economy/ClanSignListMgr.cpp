#include "ui/clan/economy/ClanSignListMgr.h"

#include "engine/scene/Register.h"
#include "engine/ui/controls/RecycledList.h"

REGISTER(ClanSignListMgr);

void ClanSignListMgr::Init(const Msg::TodaySignMemberListA& answer) {
    Members.clear();
    for (const Msg::Player4Clan& member : answer.members()) {
        Members.push_back(MakeShared<Msg::Player4Clan>(member));
    }
    ClanMembers::Sort(Members);
    ListView->Show(static_cast<int>(Members.size()));
}
