#pragma once

// Boss and chapter battles have no server. A weapon works out its damage when it fires, and hands it to what it hits.

#include "battle/flow/BattleDisplay.h"
#include "engine/scene/Node.h"
#include "rules/Damage.h"

class Collider;
class ShipControl;

struct LocalHit {
    /// Hands the hit to every `LocalHitTarget` on that node.
    void DeliverTo(Node& target) const;

    /// The same, and shows the damage on the own ship's counter and over the boss.
    void DeliverToBoss(Node& boss, Weapon weapon) const;

    /// Whichever of the two fits what a shot has touched. Land, and a ship of the attacker's team, get nothing.
    void DeliverOnContact(const Collider& other, Weapon weapon) const;

    Rules::Shot Shot;
    /// Null for a hit of the boss.
    Ref<ShipControl> Attacker;
    HitKind Kind = HitKind::Shell;
    /// For a shell: the attacker's `LocalArmory::MainNum` when it fired.
    int Salvo = 0;
};

/// A component that takes the damage of such hits.
class LocalHitTarget {
public:
    virtual ~LocalHitTarget() = default;

    virtual void BeShoot(const LocalHit& hit) = 0;
};

/// A component beside a ShipControl that launches its shells and torpedoes in those battles.
class LocalArmory {
public:
    virtual ~LocalArmory() = default;

    /// The shell aims `offset` away from the target.
    virtual void LaunchShell(Vec3 muzzle, const Ref<Node>& target, Vec3 offset, const LocalHit& hit) = 0;

    /// The torpedo starts at the ship, turned `angle` degrees from the point. Gives its node, which is then moved to
    /// its place in the fan.
    virtual Ref<Node> LaunchTorpedo(Vec3 towards, float angle, const LocalHit& hit) = 0;

    /// The number of the latest chapter salvo.
    int MainNum = 0;
};
