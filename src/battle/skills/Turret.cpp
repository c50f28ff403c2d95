/*
 * Turns a gun towards the nearest enemy in sight and shells it until its time is up. OnFrame
 * counts down that time, chooses the target afresh and turns the gun, while the IAttack task
 * started by Init keeps the rhythm of the shots. The two share the target: IAttack fires at the
 * one OnFrame chose last, and holds its fire if there is none.
 */
#include "battle/skills/Turret.h"

#include "assets/BatchModeHelper.h"
#include "assets/SoundMgr.h"
#include "battle/effects/BattleFx.h"
#include "battle/flow/PVPMgr.h"
#include "battle/skills/TurretBullet.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"

REGISTER(Turret);

namespace {

constexpr float WarmUpSeconds = 1;
/// The share of the way to its target that it turns in a second.
constexpr float TurnRate = 5;
/// It looks at a ship this far above the waterline.
constexpr Vec3 SightLift{0, 2, 0};

} // namespace

void Turret::Init(const Ref<ShipControl>& ship, float seconds, float reach) {
    SC = ship;
    dur = seconds;
    range = reach;
    BatchModeHelper::HideSceneObject(GetNode());
    Start(IAttack());
}

void Turret::OnFrame() {
    dur -= Time::Delta();
    if (dur <= 0 || !SC) {
        GetNode()->Destroy();
        return;
    }
    target = NearestEnemy();
    if (target) {
        const Quat aim = LookRotation(Flat(target->Position() - GetNode()->Position()));
        // At 0.02 seconds a frame it turns a tenth of what is left. The clamp keeps a frame longer
        // than 0.2 seconds from turning it past the target.
        Rotate->SetRotation(Slerp(Rotate->Rotation(), aim, Clamp01(TurnRate * Time::Delta())));
    }
}

bool Turret::CanShell(const ShipControl& ship) const {
    const Vec3 position = GetNode()->Position();
    const float distance = Distance(position, ship.Position());
    // The ray comes last, so it is cast only for a living enemy within range.
    return ship.IsEnemyOf(*SC) && !ship.Die && distance <= range &&
           !Physics::Raycast(position, ship.Position() - position + SightLift, distance, SeaLayer::Obstacle);
}

Ref<ShipControl> Turret::NearestEnemy() const {
    Ref<ShipControl> nearest;
    float shortest = 0;
    for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
        const float distance = Distance(GetNode()->Position(), ship->Position());
        // The distance is compared first, to spare a ray for ships farther off than the best so
        // far. A nearer ship behind land does not set the shortest distance, so it cannot hide one
        // that can be shelled.
        if ((!nearest || distance < shortest) && CanShell(*ship)) {
            nearest = ship;
            shortest = distance;
        }
    }
    return nearest;
}

void Turret::Shoot() {
    BattleFx::Restart(FirePos);
    // The shell gets the target itself, so it flies there even if the gun has not finished
    // turning.
    BattleFx::Take(Shell)->Get<TurretBullet>()->Init(SC, target, FirePos->Position());
    BattleFx::Play(SoundMgr::BatteryHit, GetNode()->Position());
}

Task<> Turret::IAttack() {
    const float interval = SC->Stats().CaptainValues().Param3;
    co_await Seconds(WarmUpSeconds);
    // Switching the turret off silences it for good.
    for (float untilShot = 0; SC && Enabled(); untilShot -= Time::Delta()) {
        if (untilShot <= 0) {
            // Adding keeps the rhythm: at -0.01 with an interval of 2, the next shot is due in
            // 1.99 seconds. Without a target the turn is still used up.
            untilShot += interval;
            if (target) {
                Shoot();
            }
        }
        co_await NextFrame();
    }
}
