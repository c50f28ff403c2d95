#pragma once

#include "battle/ship/LocalCombat.h"
#include "battle/weapons/Arc.h"
#include "engine/physics/ContactListener.h"

/// A pooled shell of a boss or chapter battle. It carries its damage, and hands it to what it hits.
class BossBullet : public Component, public ContactListener {
public:
    /// It comes down `aimOffset` away from where the target is by then.
    void Init(Vec3 start, const Ref<Node>& from, const Ref<Node>& at, Vec3 aimOffset, float speed,
              const LocalHit& carried);

    void OnFrame() override;
    void OnContact(Collider& other) override;

private:
    REFLECT(BossBullet, Component, Fields(HitShipFx, InWaterFx));

    Ref<Node> HitShipFx;
    Ref<Node> InWaterFx;

    Ref<Node> sender;
    Ref<Node> target;
    Vec3 offset{0};
    Vec3 tpos{0};
    Arc arc;
    LocalHit hit;
};
