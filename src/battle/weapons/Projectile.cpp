/*
 * Drives the flight of a pooled shot and leaves movement and impact to its subclasses. `Begin`
 * sets the sender and resets the clock, `OnFrame` gathers time and hands it to `Fly`, and both
 * physics contacts and rays reach `Touch` through `OnContact`. A subclass must call `Begin` each
 * time a shot is reused, since the state of the last flight is still in it.
 */
#include "battle/weapons/Projectile.h"

#include "assets/BatchModeHelper.h"
#include "battle/effects/BattleFx.h"
#include "battle/shields/ShipShield.h"
#include "battle/ship/ShipControl.h"
#include "engine/core/maths/Random.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"

REGISTER(Projectile);

namespace {

constexpr float HeadlessStep = 0.05f;

} // namespace

void Projectile::OnFrame() {
    if (!IsInFlight()) {
        Recycle();
        return;
    }
    gathered += Time::Delta();
    // Without batch mode the threshold is 0 and the shot flies every frame. In batch mode with
    // frames of 0.02 seconds, the third brings the sum to 0.06, and `Fly` gets all of it, so no
    // time is lost.
    if (gathered >= untilNextStep) {
        untilNextStep = BatchModeHelper::IsBatchMode() ? HeadlessStep : 0;
        Fly(std::exchange(gathered, 0));
    }
}

void Projectile::OnContact(Collider& other) {
    if (IsInFlight()) {
        Touch(other);
    }
}

void Projectile::Begin(const Ref<ShipControl>& ship, Vec3 origin) {
    sender = ship;
    lastPos = origin;
    gathered = 0;
    // The first step comes at a random moment, so that a salvo's shells do not all move in one frame.
    untilNextStep = BatchModeHelper::IsBatchMode() ? Random::Range(0.0f, HeadlessStep) : 0;
    // A new instance is showing already, at the place of its template, from where its trail would start.
    BattleFx::Restart(GetNode());
    BatchModeHelper::HideSceneObject(GetNode());
}

void Projectile::LookAhead(Vec3 direction, float length, LayerMask layers) {
    // Each look starts where the shot was at the previous one. `lastPos` moves on even if nothing
    // is hit, so that successive looks join up.
    const Vec3 origin = std::exchange(lastPos, GetNode()->Position());
    if (const auto hit = Physics::Raycast(origin, direction, length, layers)) {
        // Going through `OnContact` keeps the check that the shot is still in flight.
        OnContact(*hit->Shape);
    }
}

void Projectile::LookAlongStep(float length, LayerMask layers) {
    // The direction is worked out before `LookAhead` overwrites `lastPos`; afterwards the
    // difference would be zero.
    LookAhead(GetNode()->Position() - lastPos, length, layers);
}

Ref<ShipControl> Projectile::EnemyOf(const Collider& other) const {
    const Ref<ShipControl> ship = other.IsOn(SeaLayer::Ship) ? other.Get<ShipControl>() : nullptr;
    return ship && ship->IsEnemyOf(*sender) ? ship : nullptr;
}

bool Projectile::StrikeShield(const Collider& other, float damage) {
    const Ref<ShipShield> shield = other.Get<ShipShield>();
    // On false the shot has not been moved and the shield has taken nothing, so the caller can let
    // it fly on.
    if (!shield || !shield->Stops(*sender)) {
        return false;
    }
    const Vec3 edge = shield->HitEdgePos(GetNode()->Position());
    GetNode()->SetPosition(edge);
    shield->BeShoot(edge, damage);
    return true;
}

void Projectile::Recycle() {
    BattleFx::Recycle(GetNode());
}

bool Projectile::IsInFlight() const {
    return IsRunning() && sender && !Battle::IsOver();
}
