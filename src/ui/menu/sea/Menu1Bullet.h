#pragma once

#include "battle/weapons/Arc.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Node.h"

/// A shell of the idle sea. It comes from the object pool and returns there by itself. One that falls into the water
/// still damages its target.
class Menu1Bullet : public Component, public ContactListener {
public:
    /// Shows it, and sends it from `spos` to the target's position plus `aimOffset`.
    void Init(Vec3 spos, const Ref<Node>& shotAt, Vec3 aimOffset, float speed, float shellDamage, int shootersTeam);

private:
    REFLECT(Menu1Bullet, Component, Fields(HitShipFx, InWaterFx));

    void OnFrame() override;
    void OnContact(Collider& other) override;
    void End(const Ref<Node>& victim, const Ref<Node>& effect, Vec3 effectPosition);

    Ref<Node> HitShipFx;
    Ref<Node> InWaterFx;

    Arc arc;
    Ref<Node> target;
    Vec3 offset{0};
    Vec3 tpos{0};
    float damage = 0;
    int team = 0;
};
