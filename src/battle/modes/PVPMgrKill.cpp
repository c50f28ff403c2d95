/*
 * Copies the server's end time and both teams' kills into `BattleInfo`; a tally whose end time
 * fails `AreSane` is dropped whole, so the last good one stays.
 */
#include "battle/modes/PVPMgrKill.h"

#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"

REGISTER(PVPMgrKill);

void PVPMgrKill::OnStart() {
    PVPMgr::OnStart();
    // The last tally may come after the result.
    HandleAfterTheEnd(&PVPMgrKill::OnMsgKillSync);
}

void PVPMgrKill::OnMsgKillSync(const Msg::KillSync& message) {
    if (!AreSane({message.endtime()})) {
        return;
    }
    BattleInfo& battle = *BattleInfo::Ins;
    battle.EndTime = message.endtime();
    battle.Team1KillCout = message.team1kill();
    battle.Team2KillCout = message.team2kill();
}
