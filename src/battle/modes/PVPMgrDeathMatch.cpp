#include "battle/modes/PVPMgrDeathMatch.h"

#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"

REGISTER(PVPMgrDeathMatch);

void PVPMgrDeathMatch::OnCreate() {
    TakeServerKills();
    PVPMgr::OnCreate();
}

void PVPMgrDeathMatch::OnRelinked() {
    TakeServerKills();
}

// A player who comes back into a running battle, or whose link was down for a while, has not seen every sinking; the
// server's counts of Begin have.
void PVPMgrDeathMatch::TakeServerKills() {
    if (BattleInfo::Ins) {
        BattleInfo& battle = *BattleInfo::Ins;
        battle.TeamKillNum[1] = battle.Team1KillCout;
        battle.TeamKillNum[2] = battle.Team2KillCout;
    }
}
