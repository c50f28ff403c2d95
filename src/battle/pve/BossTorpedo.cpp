/*
 * Runs a torpedo straight ahead at a constant speed until OnContact finds something that Passes
 * does not let through, then delivers the hit and recycles the node through Bomb. Init gives it
 * its place, heading and speed.
 */
#include "battle/pve/BossTorpedo.h"

#include "assets/SoundMgr.h"
#include "battle/effects/BattleFx.h"
#include "battle/ship/ShipControl.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"

REGISTER(BossTorpedo);

void BossTorpedo::Init(const Ref<Node>& from, Vec3 towards, float angle, float speed, const LocalHit& carried) {
    sender = from;
    moveSpeed = speed;
    hit = carried;
    // Until this is set, OnFrame and OnContact do nothing, so a torpedo without a sender or speed
    // neither moves nor hits.
    inited = true;

    Node& node = *GetNode();
    node.SetPosition(sender->Position());
    // The yaw is measured from the node's own position, so the position must be set first.
    node.SetRotation(FromYaw(YawOf(towards - node.Position()) + angle));
    BattleFx::Restart(&node);
}

void BossTorpedo::Bomb() {
    const Vec3 position = GetNode()->Position();
    if (BattleFx::Show(HitFx, position)) {
        Audio::Play(SoundMgr::Explosion, position);
    }
    BattleFx::Recycle(GetNode());
}

void BossTorpedo::OnFrame() {
    if (!inited) {
        return;
    }
    GetNode()->Move(GetNode()->Forward() * (moveSpeed * Time::Delta()));
    if (const Ref<Camera> camera = Camera::Main()) {
        ArrowSprite->SetRotation(camera->GetNode()->Rotation());
    }
}

void BossTorpedo::OnContact(Collider& other) {
    if (inited && !Passes(other)) {
        hit.DeliverOnContact(other, hit.Attacker ? hit.Attacker->SubWeapon() : Weapon::Torpedo1);
        Bomb();
    }
}

bool BossTorpedo::Passes(const Collider& other) const {
    const Ref<BossTorpedo> torpedo = other.Get<BossTorpedo>();
    // Torpedoes of one sender can start close together in a fan, and would otherwise blow each
    // other up.
    return sender == other.GetNode() || (torpedo && torpedo->sender == sender) || other.IsOn(SeaLayer::CaptainBullet) ||
           other.IsOn(SeaLayer::Mine);
}
