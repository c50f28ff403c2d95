/*
 * Flies a crossbow bolt along a flat arc and settles what it touches. The base drives `Fly` and
 * `Touch`; hulls go on to `TouchShip`, which delivers the carried hit, asks the tutorial's rules
 * or votes. A bolt that meets nothing falls on after its planned time and is recycled once it has
 * sunk.
 */
#include "battle/weapons/Jian.h"

#include "battle/effects/BattleFx.h"
#include "battle/flow/GuideRules.h"
#include "battle/ship/ShipControl.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"

REGISTER(Jian);

namespace {

const LayerMask InTheWay{"Boss", "ZhangYu", "Shield", "Ship", "Obstacle", "Edge"};

} // namespace

void Jian::Init(const Ref<ShipControl>& from, const Ref<ICenter>& at, Vec3 start, float delay,
                const std::optional<LocalHit>& hit) {
    target = at;
    aim = target->Center;
    localHit = hit;
    arc.Launch(*GetNode(), start, aim, from->Rd->sub_speed(), Arc::LightGravity, delay);
    Begin(from, start);
}

void Jian::Fly(float seconds) {
    // When the target is gone, the last `aim` stays in force and the bolt finishes its flight
    // there.
    if (target) {
        aim = target->Center;
    }
    arc.Advance(*GetNode(), aim, seconds);
    if (!arc.HasArrived()) {
        LookAlongStep(seconds * sender->Rd->sub_speed(), InTheWay);
    } else if (arc.HasSunk(*GetNode())) {
        Recycle();
    }
}

void Jian::Touch(Collider& other) {
    // The bolt starts at its own ship, whose colliders must not stop it.
    if (other.GetNode() == sender->GetNode()) {
        return;
    }
    if (other.IsOn(SeaLayer::Ship)) {
        TouchShip(other);
    } else if (other.IsOn(SeaLayer::Shield)) {
        // A shield that stops the bolt has already moved it to its edge, so the burst shows there
        // and not inside.
        if (StrikeShield(other, static_cast<float>(sender->Stats().Base(ShipPart::Sub)))) {
            Bomb();
        }
    } else if (!other.IsOn(SeaLayer::Boss)) {
        // Obstacles and the like burst the bolt. A boss does so only if the bolt carries its hit;
        // otherwise it flies on.
        Bomb();
    } else if (localHit) {
        localHit->DeliverToBoss(*other.GetNode(), Weapon::Crossbow);
        Bomb();
    }
}

void Jian::TouchShip(Collider& hull) {
    const Ref<ShipControl> enemy = EnemyOf(hull);
    // Outside the chapters a bolt passes through ships that are not enemies. In a chapter it
    // bursts on them without doing harm.
    if (!enemy && hull.Get<ShipControl>() && !Battle::IsChapter()) {
        return;
    }
    // The bolt is recycled before its hit is delivered, so `Recycle` must leave `sender` and
    // `localHit` intact.
    Bomb();
    if (!enemy) {
        return;
    }
    if (localHit) {
        localHit->DeliverTo(*enemy->GetNode());
    } else if (Battle::IsTutorial()) {
        GuideRules::BoltHit(*sender, *enemy);
    } else if (Battle::VotesHits()) {
        Battle::SendVote<Msg::SubHitVote>(sender->Id(), enemy->Id());
    }
}

void Jian::Bomb() {
    BattleFx::Show(HitShipFx, GetNode()->Position());
    Recycle();
}
