/*
 * Compares the stronghold's state with the last one seen in each frame and tints the beam anew
 * only when it changes.
 */
#include "battle/modes/LightBeam.h"

#include "assets/BatchModeHelper.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"

REGISTER(LightBeam);

namespace {

/// From this score on, an enemy in the zone halts the count.
constexpr int EndgameScore = 90;

} // namespace

void LightBeam::OnStart() {
    TintFor(nowState);
    BatchModeHelper::HideSceneObject(GetNode());
}

void LightBeam::OnFrame() {
    const BattleInfo& battle = *BattleInfo::Ins;
    if (nowState != battle.StrongholdState) {
        nowState = battle.StrongholdState;
        TintFor(nowState);
    }
    const bool isEndgame = std::max(battle.Team1Process, battle.Team2Process) >= EndgameScore;
    // With team 1 holding and team 2 inside, the coins vanish at a score of 92 but stay at 80.
    const bool isContested = battle.StrongholdIn != 0 && battle.StrongholdIn != nowState;
    Coin->SetActive(nowState != 0 && !(isEndgame && isContested));
}
