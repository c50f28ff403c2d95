#include "battle/modes/Stronghold.h"

#include "assets/BatchModeHelper.h"
#include "battle/assets/BattleResources.h"
#include "battle/flow/Battle.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"

REGISTER(Stronghold);

namespace {

/// Clear of the water, with which it would flicker.
constexpr float WaveHeight = 0.3f;

} // namespace

void Stronghold::OnStart() {
    const Ref<Node> wave = BattleResources::ParticleAuraWave();
    wave->SetParent(GetNode());
    wave->SetLocalPosition(Axis::Up * WaveHeight);
    wave->SetLocalScale(R);
    TintFor(nowState);
    BatchModeHelper::HideSceneObject(GetNode());

    const Vec3 center = GetNode()->Position();
    BattleInfo::Ins->StrongholdPos = center;
    Msg::GameConfig layout;
    layout.set_strongholdx(RoundToInt(center.x));
    layout.set_strongholdz(RoundToInt(center.z));
    layout.set_strongholdr(RoundToInt(R));
    Battle::Send(layout);
}

void Stronghold::OnFrame() {
    if (nowState != BattleInfo::Ins->StrongholdState) {
        nowState = BattleInfo::Ins->StrongholdState;
        TintFor(nowState);
    }
}
