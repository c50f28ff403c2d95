/*
 * Places the blasts of captains' skills and times the spell in which their colliders strike. Each
 * Init notes the ship, sets the place and starts IStrike, which opens the collider, closes it
 * again and has the node destroyed. Hits become messages only on the client that votes hits, while
 * the look plays wherever the blast exists.
 */
#include "battle/skills/SkillBlast.h"

#include "assets/BatchModeHelper.h"
#include "assets/SoundMgr.h"
#include "battle/effects/BattleFx.h"
#include "battle/ship/ShipControl.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Register.h"

REGISTER(SkillBlast);
REGISTER(FireCircle);
REGISTER(SkillNova);
REGISTER(SkillShockWave);
REGISTER(SkillMineBomb);

namespace {

// In seconds.
constexpr float StrikeTime = 0.5f;
constexpr float FadeTime = 1;
constexpr float NovaGathering = 0.5f;
constexpr float WaveTime = 1;

/// Of the wave's template.
constexpr float WaveLength = 1500;

void Spread(Node& blast, const ShipControl& ship, float radius) {
    blast.SetPosition(Flat(ship.Position()));
    // Scales the template so that its sphere reaches the radius: 30 over a collider of 10 gives a
    // scale of 3.
    blast.SetLocalScale(SafeDivide(radius, blast.Get<SphereCollider>()->Radius()));
}

} // namespace

void SkillBlast::StrikeEnemy(ShipControl& enemy) {
    if (Battle::VotesHits()) {
        Battle::SendVote<Msg::CaptainHitVote>(SC->Id(), enemy.Id());
        enemy.BeShoot();
    }
}

Task<> SkillBlast::IStrike(float pause, float length, float fading) {
    BatchModeHelper::HideSceneObject(GetNode());
    const Ref<Collider> reach = Get<Collider>();
    // The collider is off before the wait, so that nothing is struck while the blast gathers.
    reach->SetEnabled(false);
    if (pause > 0) {
        co_await Seconds(pause);
    }
    reach->SetEnabled(true);
    co_await Seconds(length);
    // Closed before the fading, or the dying look would go on striking.
    reach->SetEnabled(false);
    GetNode()->DestroyAfter(fading);
}

void FireCircle::Init(const Ref<ShipControl>& ship, float radius) {
    SC = ship;
    Spread(*GetNode(), *ship, radius);
    Start(IStrike(0, StrikeTime, FadeTime));
}

void SkillNova::Init(const Ref<ShipControl>& ship, float radius) {
    SC = ship;
    Spread(*GetNode(), *ship, radius);
    // The nova strikes from 0.5 to 1 second after its start and is gone at 2.
    Start(IStrike(NovaGathering, StrikeTime, FadeTime));
}

void SkillNova::Strike(Collider& other) {
    const Ref<ShipControl> ship = other.Get<ShipControl>();
    if (ship && ship->IsEnemyOf(*SC)) {
        StrikeEnemy(*ship);
    } else if (ship && Battle::VotesHits()) {
        // The message names only the two ships; how much is healed is not decided here.
        Msg::SyncNovaTreatment treatment;
        treatment.set_sender(SC->Id());
        treatment.set_target(ship->Id());
        Battle::Send(treatment);
    }
}

void SkillShockWave::Init(const Ref<ShipControl>& ship, Vec3 towards, float range) {
    SC = ship;
    Node& wave = *GetNode();
    wave.SetPosition(Flat(ship->Position()));
    wave.LookAt(Flat(towards));
    // Only the length is stretched: a range of 750 halves the template.
    wave.SetLocalScale({1, 1, range / WaveLength});
    Start(IStrike(0, WaveTime, 0));
}

void SkillMineBomb::Init(const Ref<ShipControl>& owner, Vec3 position) {
    SC = owner;
    GetNode()->SetPosition(position);
    if (BattleFx::IsNear(position, BattleFx::ImpactSoundReach)) {
        BattleFx::Play(SoundMgr::Explosion, position);
    }
    Start(IStrike(0, StrikeTime, FadeTime));
}

void SkillMineBomb::Strike(Collider& other) {
    if (Battle::VotesHits() && !Battle::IsOver()) {
        AreaEffect::Strike(other);
    }
}

// Strike has already asked VotesHits, so the vote goes out without a second test. Unlike the base
// class, this does not call BeShoot.
void SkillMineBomb::StrikeEnemy(ShipControl& enemy) {
    Battle::SendVote<Msg::CaptainHitVote>(SC->Id(), enemy.Id());
}
