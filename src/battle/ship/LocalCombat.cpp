#include "battle/ship/LocalCombat.h"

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
