/*
 * Mirrors the server's zone messages into `BattleInfo`, from which `Stronghold` reads
 * `StrongholdState` each frame.
 */
#include "battle/modes/PVPMgrStronghold.h"

#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"

REGISTER(PVPMgrStronghold);

void PVPMgrStronghold::OnStart() {
    PVPMgr::OnStart();
    Handle(&PVPMgrStronghold::OnOccupyProcess);
}

void PVPMgrStronghold::OnOccupyProcess(const Msg::OccupyProcess& message) {
    // The check comes before the first write, so a refused message leaves all five fields as they
    // were.
    if (!AreSane({message.process()})) {
        return;
    }
    BattleInfo& battle = *BattleInfo::Ins;
    battle.Team1Process = message.team1();
    battle.Team2Process = message.team2();
    battle.StrongholdState = message.holdstate();
    battle.StrongholdProcess = message.process();
    battle.StrongholdIn = message.instate();
}
