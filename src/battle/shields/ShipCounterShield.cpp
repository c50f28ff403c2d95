/*
 * Shows a counter shield until its time is up or its ship has sunk or gone, then destroys the
 * node. `Init` must come first, since `BeShoot` plays its sound at the stored ship.
 */
#include "battle/shields/ShipCounterShield.h"

#include "assets/SoundMgr.h"
#include "battle/effects/BattleFx.h"
#include "battle/shields/ShipShield.h"
#include "battle/ship/ShipControl.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"

REGISTER(ShipCounterShield);

namespace {

constexpr float PlainScale = 1.5f;

} // namespace

void ShipCounterShield::Init(const Ref<ShipControl>& ship, float seconds) {
    SC = ship;
    Dur = seconds;
    MaxDur = seconds;
    // A ship whose top is 24 high has a factor of 1.5, which makes a scale of 2.25.
    GetNode()->SetLocalScale(ShipShield::HeightFactor(*ship) * PlainScale);
}

void ShipCounterShield::BeShoot() {
    BattleFx::Play(SoundMgr::CoverHit, SC->Position());
    BattleFx::Restart(BeHit);
}

void ShipCounterShield::OnAfterFrame() {
    Dur -= Time::Delta();
    if (SC && !SC->Die && Dur > 0) {
        return;
    }
    if (SC) {
        SC->scsd = nullptr;
    }
    GetNode()->Destroy();
}
