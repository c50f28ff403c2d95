#pragma once

#include "battle/ship/LocalCombat.h"
#include "engine/physics/ContactListener.h"

/// A pooled torpedo of a boss or chapter battle. It has no range, and runs straight until it touches something.
class BossTorpedo : public Component, public ContactListener {
public:
    /// It starts at its sender, turned `angle` degrees from the point.
    void Init(const Ref<Node>& from, Vec3 towards, float angle, float speed, const LocalHit& carried);
    void Bomb();

    void OnFrame() override;
    void OnContact(Collider& other) override;

private:
    REFLECT(BossTorpedo, Component, Fields(HitFx, ArrowSprite));

    bool Passes(const Collider& other) const;

    Ref<Node> HitFx;
    /// The marker above it, which faces the camera.
    Ref<Node> ArrowSprite;

    Ref<Node> sender;
    float moveSpeed = 0;
    LocalHit hit;
    bool inited = false;
};
