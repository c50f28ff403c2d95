/*
 * Flies a turret's shell after its target and settles what it hits. Fly follows the target's
 * centre while the ship lives, and afterwards goes on to the last point it knew. Touch passes
 * through friendly ships and otherwise ends in Bomb, unless a shield lets the shell by. A shell
 * that hits nothing is recycled once it has sunk.
 */
#include "battle/skills/TurretBullet.h"

#include "battle/effects/BattleFx.h"
#include "battle/ship/ShipControl.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"

REGISTER(TurretBullet);

namespace {

constexpr float MoveSpeed = 100;

const LayerMask InTheWay{"Boss", "ZhangYu", "Shield", "Ship", "Obstacle", "Edge"};

} // namespace

void TurretBullet::Init(const Ref<ShipControl>& from, const Ref<ShipControl>& at, Vec3 start) {
    target = at;
    aim = target->Center;
    arc.Launch(*GetNode(), start, aim, MoveSpeed, Arc::LightGravity);
    Begin(from, start);
}

void TurretBullet::Fly(float seconds) {
    // A target that is reborn meanwhile must not drag the shell across the map.
    if (target && !target->Die) {
        aim = target->Center;
    } else {
        target = nullptr;
    }
    arc.Advance(*GetNode(), aim, seconds);
    if (!arc.HasArrived()) {
        // The length is one frame's flight, such as 2 units at 0.02 seconds.
        LookAlongStep(seconds * MoveSpeed, InTheWay);
    } else if (arc.HasSunk(*GetNode())) {
        Recycle();
    }
}

void TurretBullet::Touch(Collider& other) {
    if (const Ref<ShipControl> ship = other.Get<ShipControl>()) {
        if (!ship->IsEnemyOf(*sender)) {
            return;
        }
        if (Battle::VotesHits()) {
            Battle::SendVote<Msg::CaptainHitVote>(sender->Id(), ship->Id());
        }
    } else if (other.IsOn(SeaLayer::Shield) && !StrikeShield(other, sender->Stats().CaptainValues().Param2)) {
        return;
    }
    // The shell bursts on every client, whether or not it votes.
    Bomb();
}

void TurretBullet::Bomb() {
    BattleFx::Show(HitShipFx, GetNode()->Position());
    Recycle();
}
