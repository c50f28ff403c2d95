/*
 * Carries one torpedo from launch to burst and decides what each touch leads to. Init must come
 * before Run, since Run places the torpedo with the speed that Init sets. From then on Fly moves
 * it and uses up its life, while Touch sorts what it meets by layer. Bursts end in Recycle, which
 * also takes the id off the sender's list.
 */
#include "battle/weapons/TorpedoBullet.h"

#include "assets/SoundMgr.h"
#include "battle/effects/BattleFx.h"
#include "battle/flow/GuideRules.h"
#include "battle/ship/ShipControl.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"

REGISTER(TorpedoBullet);

namespace {

// The same five layers that Touch tells apart, so a change to one concerns the other.
const LayerMask InTheWay{"Shield", "Ship", "Torpedo", "Obstacle", "Edge"};

} // namespace

void TorpedoBullet::Init(const Ref<ShipControl>& from, int id, int fromBatch) {
    sender = from;
    teamID = from->Team();
    playerId = from->Id();
    idx = id;
    batch = fromBatch;
    // Read once, so a later change of the ship's CurHP does not alter a torpedo under way.
    moveSpeed = Battle::IsTutorial() ? GuideRules::TorpedoSpeed : from->Stats().SubSpeed(from->CurHP());
    // Range over speed gives seconds: a range of 600 at speed 50 lasts 12.
    life = SafeDivide(static_cast<float>(from->Rd->sub_range()), moveSpeed);
}

void TorpedoBullet::Run(Vec3 start, Vec3 towards, FanSlot slot, float delay) {
    Node& node = *GetNode();
    // The rotation comes first because Forward() below depends on it.
    node.SetRotation(LookRotation(towards - start));
    node.SetPosition(start + node.Forward() * (moveSpeed * delay));
    node.Turn(Axis::Up, slot.Angle);
    // Shifted after the turn, so sideways is measured from the torpedo's own course.
    slot.Shift(node);
    Begin(sender, start);
    LookAhead(node.Forward(), moveSpeed * delay, InTheWay);
}

void TorpedoBullet::Bomb() {
    if (!IsRunning()) {
        return;
    }
    const Vec3 position = GetNode()->Position();
    // The sound plays only if Show returns true.
    if (BattleFx::Show(HitFx, position)) {
        BattleFx::Play(SoundMgr::Explosion, position);
    }
    Recycle();
}

void TorpedoBullet::BombEverywhere() {
    ReportBurst();
    Bomb();
}

void TorpedoBullet::ReportBurst() const {
    Msg::SyncTorpedoDestroy destroy;
    destroy.set_playerid(playerId);
    destroy.set_torpedoidx(idx);
    Battle::Send(destroy);
}

void TorpedoBullet::Fly(float seconds) {
    // Returns before the life is counted down, so a held torpedo loses no range.
    if (Battle::IsTutorial() && GuideRules::HoldsTorpedoes()) {
        return;
    }
    if (Battle::IsTutorial() && GuideRules::RemovesTorpedoes()) {
        Recycle();
        return;
    }
    Node& node = *GetNode();
    // In a tutorial the distance follows unscaled time, so a slowed game clock does not slow the
    // torpedo.
    const float distance = moveSpeed * (Battle::IsTutorial() ? Time::UnscaledDelta() : seconds);
    node.Move(node.Forward() * distance);
    if (const Ref<Camera> camera = Camera::Main()) {
        ArrowSprite->SetRotation(camera->GetNode()->Rotation());
    }
    LookAhead(node.Forward(), distance, InTheWay);

    life -= seconds;
    // The end of the range is not reported; it bursts the torpedo on this client only.
    if (life <= 0) {
        Bomb();
    }
}

void TorpedoBullet::Touch(Collider& other) {
    if (other.IsOn(SeaLayer::Ship)) {
        TouchShip(other.Get<ShipControl>());
    } else if (other.IsOn(SeaLayer::Shield)) {
        // Unless StrikeShield returns true, the torpedo flies on.
        if (StrikeShield(other, static_cast<float>(sender->Stats().Base(ShipPart::Sub)))) {
            Bomb();
        }
    } else if (other.IsOn(SeaLayer::Torpedo)) {
        TouchTorpedo(other.Get<TorpedoBullet>());
    } else if (other.IsOn(SeaLayer::Obstacle) || other.IsOn(SeaLayer::Edge)) {
        Bomb();
    }
}

void TorpedoBullet::Recycle() {
    // Without a sender there is no list to clear, but the base class must still take the
    // projectile back.
    if (sender) {
        sender->RemoveTorpedo(idx);
    }
    Projectile::Recycle();
}

void TorpedoBullet::TouchShip(const Ref<ShipControl>& ship) {
    // Tested before the friend check, so that a torpedo leaving its own ship flies on.
    if (ship == sender) {
        return;
    }
    if (!ship || !ship->IsEnemyOf(*sender)) {
        TouchFriend();
    } else if (Battle::IsTutorial()) {
        Bomb();
        GuideRules::TorpedoHit(*sender, *ship, batch);
    } else if (Battle::VotesHits()) {
        BombEverywhere();
        // The vote names the batch, not the single torpedo.
        Msg::TorpedoHitVote vote;
        vote.set_playerid(playerId);
        vote.set_targetid(ship->Id());
        vote.set_batch(batch);
        Battle::Send(vote);
    } else {
        Bomb();
    }
}

// Every client sees the touch at a moment of its own. All take the torpedo off when the first report comes back, so
// that its id is free at once everywhere and the next salvo numbers its torpedoes alike on every client.
void TorpedoBullet::TouchFriend() {
    if (Battle::IsNormal() && !Battle::IsTutorial()) {
        ReportBurst();
    } else {
        Bomb();
    }
}

void TorpedoBullet::TouchTorpedo(const Ref<TorpedoBullet>& other) {
    // Torpedoes of one team pass each other. Outside a tutorial, only a client that votes on hits
    // settles a collision.
    if (!other || other->teamID == teamID || (!Battle::VotesHits() && !Battle::IsTutorial())) {
        return;
    }
    // Only this torpedo bursts here; the message names both.
    Bomb();
    Msg::SyncTorpedoCollide collision;
    collision.set_player1id(playerId);
    collision.set_torpedoidxofplayer1(idx);
    collision.set_player2id(other->playerId);
    collision.set_torpedoidxofplayer2(other->idx);
    Battle::Send(collision);
}
