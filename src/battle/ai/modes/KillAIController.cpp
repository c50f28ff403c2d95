/*
 * Tunes the bot from the kill table and sends it to a random way point first, later to the nearest
 * item if there is one.
 */
#include "battle/ai/modes/KillAIController.h"

#include "config/CfgMgr.h"
#include "engine/scene/Register.h"

REGISTER(KillAIController);

void KillAIController::GetDateByRd(int id) {
    TuneBy(CfgMgr::GetRecordById<Config::kill_aicfg>(id));
}

void KillAIController::GetTPos1() {
    tpos = RandomWayPoint();
}

void KillAIController::GetTPos() {
    tpos = NearestItem().value_or(RandomWayPoint());
}
