/*
 * Runs effects that hang on a ship and end themselves. Init attaches the node and sets the time;
 * OnAfterFrame counts it down and calls End once it runs out, the ship dies or the subclass's
 * Lasts turns false.
 */
#include "battle/effects/StatusEffects.h"

#include "assets/SoundMgr.h"
#include "battle/assets/BattleResources.h"
#include "battle/effects/BattleFx.h"
#include "battle/ship/ShipControl.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"

REGISTER(StatusEffect);
REGISTER(InvincibleFx);
REGISTER(BlessingFx);
REGISTER(SealFx);
REGISTER(SlowFx);
REGISTER(FrozenMesh);

namespace {

/// The ice outlasts the freeze by this much, so that it is the ship's own count that breaks it.
constexpr float IceGrace = 0.1f;

} // namespace

void StatusEffect::Init(const Ref<ShipControl>& ship, float seconds) {
    TSC = ship;
    remaining = seconds;
    GetNode()->SetParent(RidesOnBody() ? ship->Nodes.Bodys : ship->GetNode());
}

void StatusEffect::OnAfterFrame() {
    remaining -= Time::Delta();
    // TSC is tested first, because the overrides of Lasts read it.
    if (TSC && (remaining <= 0 || TSC->Die || !Lasts())) {
        End();
    }
}

void StatusEffect::End() {
    GetNode()->Destroy();
}

bool BlessingFx::Lasts() const {
    return TSC->Status.BeBlessingDur > 0;
}

bool SealFx::Lasts() const {
    return TSC->Status.BeSealDur > 0;
}

bool SlowFx::Lasts() const {
    // Apart from the time and the ship's death, it is a blessing that ends this effect.
    return TSC->Status.BeBlessingDur <= 0;
}

void FrozenMesh::Init(const Ref<ShipControl>& ship, float seconds) {
    StatusEffect::Init(ship, seconds + IceGrace);
    BattleFx::Play(SoundMgr::IceBox, ship->Position());
}

bool FrozenMesh::Lasts() const {
    return TSC->FrozenDur() > 0;
}

void FrozenMesh::End() {
    Audio::Play(SoundMgr::IceBox, TSC->Position());
    const float middle = TSC->Nodes.ShipTopPoint->Position().y / 2;
    // The shards need the ice's position, so they are placed before the base End destroys the
    // node. A top point at a height of 6 raises them by 3.
    BattleResources::SkillFrozenBroken()->SetPosition(GetNode()->Position() + Axis::Up * middle);
    StatusEffect::End();
}
