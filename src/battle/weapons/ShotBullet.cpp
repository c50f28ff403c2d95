/*
 * Flies a shell in a straight line to a fixed point and sets off a WreckBomb where it ends. `Fly`
 * bursts it when its time is up, `Touch` when it meets something, and both use `Bomb`, which may
 * also tell the server. `Recycle` takes it off the list in PVPMgr as well.
 */
#include "battle/weapons/ShotBullet.h"

#include "battle/flow/PVPMgr.h"
#include "battle/weapons/WreckBomb.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"

REGISTER(ShotBullet);

namespace {

const LayerMask InTheWay{"Boss", "ZhangYu", "Ship", "Obstacle", "Edge"};

} // namespace

void ShotBullet::Init(const Ref<ShipControl>& from, Vec3 start, Vec3 end, int number, float delay) {
    index = number;
    startPos = start;
    targetPos = end;
    moveSpeed = from->Stats().SubSpeed(from->CurHP());
    dur = SafeDivide(Distance(start, end), moveSpeed);
    // The delay counts as time already flown. Over 100 units at a speed of 50, a delay of 0.5
    // starts the shell a quarter of the way along; a delay beyond `dur` puts it at the end.
    t = std::min(delay, dur);
    Place();
    GetNode()->SetRotation(LookRotation(end - start));
    Begin(from, start);
}

void ShotBullet::Bomb(bool toServer) {
    // A shell that has already been recycled must not burst again.
    if (!IsRunning() || !sender) {
        return;
    }
    WreckBomb::SetOff(sender, GetNode()->Position(), sender->Rd->sub_off_angle(), true);
    if (toServer && Battle::IsNormal() && Battle::VotesHits()) {
        Msg::SyncShotBomb burst;
        burst.set_index(index);
        Battle::Send(burst);
    }
    Recycle();
}

void ShotBullet::Fly(float seconds) {
    t += seconds;
    Place();
    if (t >= dur) {
        Bomb(true);
    } else {
        LookAlongStep(seconds * moveSpeed, InTheWay);
    }
}

void ShotBullet::Touch(Collider& other) {
    // In a normal battle a client that does not vote ignores the contact and lets the shell fly
    // on.
    if (other.GetNode() != sender->GetNode() && (!Battle::IsNormal() || Battle::VotesHits())) {
        Bomb(true);
    }
}

void ShotBullet::Recycle() {
    if (PVPMgr::Ins) {
        // The entry has to go before the shell is pooled, or its number would still lead to an
        // instance that may be in use for another shot.
        std::erase_if(PVPMgr::Ins->ShotBullets, [this](const auto& entry) { return entry.second == this; });
    }
    Projectile::Recycle();
}

void ShotBullet::Place() {
    // A shot with no way to go has a `dur` of 0 and is put straight at its target.
    GetNode()->SetPosition(Lerp(startPos, targetPos, dur > 0 ? t / dur : 1));
}
