/*
 * Sails the own ship round the boss in short legs. Each round of the endless strategy waits until
 * the ship can move, fires what is ready, may speed up, and then sails to a point further round
 * the ring.
 */
#include "tests/battle/pve/BossHunter.h"

#include "battle/pve/boss/Boss.h"
#include "battle/weapons/ShotGun.h"
#include "engine/scene/Register.h"

REGISTER(BossHunter);

namespace {

/// Of the own ship's main-gun range.
constexpr float RingRadius = 0.7f;
/// Degrees round the boss that the ship sails ahead of itself.
constexpr float Lead = 25;

} // namespace

void BossHunter::OnEnable() {
    InitMF();
    Start(IStrategy());
}

Task<> BossHunter::IStrategy() {
    co_await NextFrame();
    for (;;) {
        co_await IAwaitMobility();
        Fire();
        if (RollsSpeedUp()) {
            sc->SkillSpeedUp(0);
        }
        co_await IMove(NextPointOnTheRing());
    }
}

// The main gun is tried first, then one second weapon: crossbow, else shotgun, else torpedoes.
void BossHunter::Fire() {
    Boss& boss = *Boss::Ins;
    const Ref<Node> target = boss.GetNode();
    const float distance = Distance(sc->Position(), boss.Center);
    const bool inSubRange = distance < static_cast<float>(sc->Rd->sub_range());
    sc->ChangeTargetShip(target);
    if (sc->CanFireMain(target)) {
        sc->FireMain2();
    }
    if (sc->Crossbow.NJ) {
        if (inSubRange) {
            sc->FireSub2(Ref<Boss>(&boss));
        }
    } else if (sc->Shotgun.SG) {
        // The lock is tried last, so it is asked for only in range and with the cool-down at zero.
        if (inSubRange && sc->Shotgun.CurSGCD == 0 && sc->Shotgun.SG->LockTarget(target)) {
            sc->FireShot2();
        }
    } else if (inSubRange && sc->CanFireTorpedo()) {
        sc->FireTorpedo2(boss.Center);
    }
}

// The bearing is measured from +z. With the boss at the origin, the ship at (0, 0, 100) and a
// range of 200, the bearing is 0 + 25 degrees and the radius 140, giving about (59, 0, 127).
Vec3 BossHunter::NextPointOnTheRing() const {
    const Vec3 centre = Boss::Ins->Center;
    const Vec3 away = sc->Position() - centre;
    const float bearing = std::atan2(away.x, away.z) + glm::radians(Lead);
    const float radius = RingRadius * static_cast<float>(sc->MainGunRange());
    return centre + Vec3(std::sin(bearing), 0, std::cos(bearing)) * radius;
}
