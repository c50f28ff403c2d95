#include "battle/modes/PVPMgrAlone.h"

#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"

REGISTER(PVPMgrAlone);

void PVPMgrAlone::OnStart() {
    PVPMgr::OnStart();
    Handle(&PVPMgrAlone::OnMsgAloneSync);
}

void PVPMgrAlone::OnMsgAloneSync(const Msg::AloneSync& message) {
    if (!AreSane({message.endtime()})) {
        return;
    }
    BattleInfo& battle = *BattleInfo::Ins;
    battle.EndTime = message.endtime();
    battle.AloneItems.assign(message.items().begin(), message.items().end());
    std::ranges::sort(battle.AloneItems, [](const Msg::AloneItem& a, const Msg::AloneItem& b) {
        return std::tuple(b.kills(), b.damage(), a.player()) < std::tuple(a.kills(), a.damage(), b.player());
    });
    TakeOwnStanding();
}

// Begin has put the kills of teams 1 and 2 where this mode keeps the own kills and rank; the last scoreboard holds
// them until the next one comes.
void PVPMgrAlone::OnRelinked() {
    TakeOwnStanding();
}

void PVPMgrAlone::TakeOwnStanding() {
    BattleInfo& battle = *BattleInfo::Ins;
    const auto own = std::ranges::find(battle.AloneItems, Battle::MyId(), &Msg::AloneItem::player);
    if (own != battle.AloneItems.end()) {
        battle.Team1KillCout = own->kills();
        battle.Team2KillCout = static_cast<int>(own - battle.AloneItems.begin()) + 1;
    }
}
