/*
 * Passes each node that enters the collider on once, then picks the harm by the component found on
 * it: ship, torpedo or mine. Subclasses supply what happens to an enemy ship.
 */
#include "battle/weapons/AreaEffect.h"

#include "battle/ship/ShipControl.h"
#include "battle/skills/SkillMine.h"
#include "battle/weapons/TorpedoBullet.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"

REGISTER(AreaEffect);

void AreaEffect::OnContact(Collider& other) {
    const Ref<Node> node = other.GetNode();
    // Without an owner the node is not remembered either, so a later contact with it can still
    // count.
    if (SC && std::ranges::count(hasHit, node) == 0) {
        hasHit.push_back(node);
        Strike(other);
    }
}

void AreaEffect::Strike(Collider& other) {
    if (const Ref<ShipControl> ship = other.Get<ShipControl>(); ship && ship->IsEnemyOf(*SC)) {
        StrikeEnemy(*ship);
    }
    const Ref<TorpedoBullet> torpedo = other.Get<TorpedoBullet>();
    if (torpedo && torpedo->Team() != SC->Team() && Battle::VotesHits()) {
        torpedo->BombEverywhere();
    }
    if (const Ref<SkillMine> mine = other.Get<SkillMine>(); mine && mine->IsEnemyOf(*SC)) {
        mine->SendBomb();
    }
}
