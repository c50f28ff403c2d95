/*
 * Flies a shell along an arc towards a target that may move, and ends it with a splash once it has
 * sunk or with a hit when it touches something. Init has to come first, because OnFrame relies on
 * the arc and the aim point set there. Both endings hand the node to BattleFx::Recycle, so Init
 * sets the sender, target, offset, hit and aim anew for the next shot.
 */
#include "battle/pve/BossBullet.h"

#include "assets/SoundMgr.h"
#include "battle/effects/BattleFx.h"
#include "battle/ship/ShipControl.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"

REGISTER(BossBullet);

void BossBullet::Init(Vec3 start, const Ref<Node>& from, const Ref<Node>& at, Vec3 aimOffset, float speed,
                      const LocalHit& carried) {
    sender = from;
    target = at;
    offset = aimOffset;
    hit = carried;
    tpos = target->Position() + offset;
    arc.Launch(*GetNode(), start, tpos, speed, Arc::HeavyGravity);
    BattleFx::Restart(GetNode());
}

void BossBullet::OnFrame() {
    // A target that is revived meanwhile must not drag the shell across the map.
    if (const Ref<ShipControl> ship = target ? target->Get<ShipControl>() : nullptr; ship && ship->Die) {
        // From here on tpos keeps its last value, and the shell comes down where the target was
        // last seen.
        target = nullptr;
    }
    if (target) {
        tpos = target->Position() + offset;
    }
    arc.Advance(*GetNode(), tpos, Time::Delta());
    if (arc.HasSunk(*GetNode())) {
        const Vec3 position = Flat(GetNode()->Position());
        BattleFx::Show(InWaterFx, position);
        Audio::Play(SoundMgr::HitWaterLow, position);
        BattleFx::Recycle(GetNode());
    }
}

void BossBullet::OnContact(Collider& other) {
    // The shell starts at the sender's own guns, so touching that ship must not set it off.
    if (sender == other.GetNode()) {
        return;
    }
    hit.DeliverOnContact(other, Weapon::MainGun);

    const Vec3 position = GetNode()->Position();
    if (BattleFx::IsNear(position, BattleFx::ImpactSoundReach)) {
        BattleFx::Play(SoundMgr::ExplosionLow, position);
    }
    BattleFx::Show(HitShipFx, position);
    BattleFx::Recycle(GetNode());
}
