/*
 * Announces the zone's place and radius once at the start, then tints it anew whenever the state
 * in `BattleInfo` changes.
 */
#include "battle/modes/Stronghold.h"

#include "assets/BatchModeHelper.h"
#include "battle/flow/Battle.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"

REGISTER(Stronghold);

void Stronghold::OnStart() {
    // Comes before the tint, which reaches only renderers that are already on or below this node.
    AddAuraWave(R);
    TintFor(nowState);
    BatchModeHelper::HideSceneObject(GetNode());

    const Vec3 center = GetNode()->Position();
    BattleInfo::Ins->StrongholdPos = center;
    Msg::GameConfig layout;
    layout.set_strongholdx(RoundToInt(center.x));
    layout.set_strongholdz(RoundToInt(center.z));
    layout.set_strongholdr(RoundToInt(R));
    Battle::SendLayout(layout);
}

void Stronghold::OnFrame() {
    if (nowState != BattleInfo::Ins->StrongholdState) {
        nowState = BattleInfo::Ins->StrongholdState;
        TintFor(nowState);
    }
}
