#include "battle/modes/PVPMgrDeathMatch.h"

#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"

REGISTER(PVPMgrDeathMatch);

void PVPMgrDeathMatch::OnCreate() {
    // A player who comes back into a running battle has seen none of its sinkings; the server's counts of Begin have.
    if (BattleInfo::Ins) {
        BattleInfo& battle = *BattleInfo::Ins;
        battle.TeamKillNum[1] = battle.Team1KillCout;
        battle.TeamKillNum[2] = battle.Team2KillCout;
    }
    PVPMgr::OnCreate();
}
