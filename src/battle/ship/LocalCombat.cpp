/*
 * Hands a finished hit to whichever components of the struck node can take it. A contact is first
 * sorted by layer and team, and both routes end in the same walk over the node's components.
 */
#include "battle/ship/LocalCombat.h"

#include "battle/ship/ShipControl.h"
#include "engine/physics/Collider.h"

void LocalHit::DeliverTo(Node& target) const {
    // A target may gain components while it is hit.
    for (std::size_t index = 0; index < target.RawComponents().size(); ++index) {
        if (auto* receiver = dynamic_cast<LocalHitTarget*>(target.RawComponents()[index].get())) {
            receiver->BeShoot(*this);
        }
    }
}

void LocalHit::DeliverToBoss(Node& boss, Weapon weapon) const {
    DeliverTo(boss);
    BattleDisplay::Current().AddDamage(weapon, Shot.Damage);
    BattleDisplay::Current().ShowBossHitedTips(Shot.Damage, Shot.Critical);
}

void LocalHit::DeliverOnContact(const Collider& other, Weapon weapon) const {
    // A hit without an attacker skips the team test, so it reaches a ship of either side.
    if (other.IsOn(SeaLayer::Boss)) {
        DeliverToBoss(*other.GetNode(), weapon);
    } else if (const Ref<ShipControl> ship = other.Get<ShipControl>();
               ship && (!Attacker || ship->IsEnemyOf(*Attacker))) {
        DeliverTo(*other.GetNode());
    }
}
