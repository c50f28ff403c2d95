/*
 * Runs an enemy ship as one endless coroutine, started whenever the component is enabled. Each
 * turn waits until the ship can move, scans, fires the main guns, tries the second weapon on the
 * sighted ships from the nearest on, perhaps speeds up, and sails towards `tpos`.
 */
#include "battle/pve/chapter/PVEAIController.h"

#include "battle/ai/WayPoints.h"
#include "engine/core/maths/Random.h"
#include "engine/scene/Register.h"

REGISTER(PVEAIController);

void PVEAIController::OnEnable() {
    InitMF();
    Start(IStrategy());
}

Task<> PVEAIController::IStrategy() {
    co_await NextFrame();
    const std::vector<Ref<Node>> points = AIMgrPVE::Ins->Points;
    tpos = Random::Pick(points)->Position();
    // The random wait keeps enemies that were created together from taking their turns in step.
    co_await Seconds(Random::Value());

    for (;;) {
        co_await IAwaitMobility();
        lookout.Scan(*sc);
        escs = lookout.EnemiesNearestFirst();
        FireMainGuns();
        for (const Sighting& enemy : escs) {
            // A blocked ship is passed over for the next nearest. The first shot ends the loop, so
            // a turn fires the second weapon at most once.
            if (IsSubWeaponWithheld() || (!enemy.IsBlocked && TrySubWeapon(enemy))) {
                break;
            }
        }
        if (RollsSpeedUp()) {
            sc->SkillSpeedUp(0);
        }
        if (HasArrived()) {
            tpos = Random::Pick(points)->Position();
        }
        co_await IMove(tpos);
    }
}

void PVEAIController::FireMainGuns() {
    if (const Sighting* target = FindMainTarget()) {
        sc->ChangeTargetShip(target->Ship->GetNode());
        sc->FireMain3();
    }
}

bool PVEAIController::TrySubWeapon(const Sighting& enemy) {
    // `false` means that nothing was fired and the target is unchanged.
    if (sc->Crossbow.NJ) {
        if (!IsInSubRange(enemy)) {
            return false;
        }
        sc->ChangeTargetShip(enemy.Ship->GetNode());
        sc->FireSub2(enemy.Ship);
    } else if (sc->Shotgun.SG) {
        if (!CanFireShotgunAt(enemy)) {
            return false;
        }
        sc->ChangeTargetShip(enemy.Ship->GetNode());
        sc->FireShot2();
    } else {
        if (!sc->CanFireTorpedo()) {
            return false;
        }
        sc->FireTorpedo3(enemy.Ship->Position());
    }
    return true;
}
