#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Node.h"

class ShipControl;

/// A shark that swims straight on, and grows as it goes, until it meets an enemy or land.
class SkillShayu : public Component, public ContactListener {
public:
    void Init(const Ref<ShipControl>& ship, Vec3 towards);

    void OnFrame() override;
    void OnContact(Collider& other) override;

private:
    REFLECT(SkillShayu, Component);

    void Bite(ShipControl& enemy);
    void Blast();

    Ref<ShipControl> SC;
    Vec3 spos{0};
    float speed = 0;
    /// The seconds that it may swim, and that it has swum.
    float dur = 0;
    float t = 0;
};
