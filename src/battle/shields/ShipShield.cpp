/*
 * Wears a shield down by hits and by time. `Stops` tells whether a shot is held, `HitEdgePos`
 * where it bursts, and `BeShoot` takes the damage off; `End` releases the ship and destroys the
 * node. Derived classes supply the radius, the sound and whether the shield stands.
 */
#include "battle/shields/ShipShield.h"

#include "battle/effects/BattleFx.h"
#include "battle/ship/ShipControl.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"

REGISTER(ShipShield);

namespace {

constexpr float PlainHeight = 12;

/// A flash stands for every hit this near to it, for this many seconds.
constexpr float FlashReach = 10;
constexpr float FlashTime = 3;

} // namespace

float ShipShield::HeightFactor(const ShipControl& ship) {
    // A lower ship gets less than 1: a top 6 high gives 0.75.
    return 1 + (ship.Nodes.ShipTopPoint->Position().y - PlainHeight) / PlainHeight / 2;
}

void ShipShield::Init(const Ref<ShipControl>& ship, float seconds, float hp) {
    SC = ship;
    Dur = seconds;
    maxHp = hp;
    curHp = std::max(hp, 0.0f);
}

bool ShipShield::Stops(const ShipControl& shooter) const {
    // A shield already marked for destruction lets shots through.
    return SC && SC->IsEnemyOf(shooter) && IsStanding() && !GetNode()->IsDoomed();
}

Vec3 ShipShield::HitEdgePos(Vec3 position) const {
    const Vec3 center = GetNode()->Position();
    // With the centre at 0 and a radius of 10, a shot at 50 along an axis bursts at 10.
    return center + Normalized(position - center) * Radius();
}

void ShipShield::BeShoot(Vec3 position, float damage) {
    BattleFx::Play(HitSound(), SC->Position());
    curHp = std::max(curHp - damage, 0.0f);
    DoHit(position);
    if (curHp <= 0) {
        End();
    }
}

void ShipShield::OnCreate() {
    BeHit->SetActive(false);
}

void ShipShield::OnAfterFrame() {
    Dur -= Time::Delta();
    // A shield that does not stand yet outlasts its time, but not its ship.
    if (!SC || SC->Die || (IsStanding() && Dur <= 0)) {
        End();
    }
}

void ShipShield::DoHit(Vec3 position) {
    if (Distance(BeHit->Position(), position) > FlashReach) {
        BeHit->SetPosition(position);
        // The point lies twice as far from the centre as the hit, so the flash faces straight
        // outwards.
        BeHit->LookAt(2.0f * position - GetNode()->Position());
        lastLight = Time::UnscaledNow();
    } else if (BeHit->Active() && Time::UnscaledNow() - lastLight <= FlashTime) {
        return;
    }
    BattleFx::Restart(BeHit);
}

void ShipShield::End() {
    // If the ship already has another shield, its reference and status flags belong to that one
    // and are left alone.
    if (SC && SC->spsd == this) {
        SC->spsd = nullptr;
        SC->Status.InShieldCircle = false;
        SC->Status.InShieldFace = false;
    }
    GetNode()->Destroy();
}
