/*
 * Swims a shark straight away from its ship and ends it in a blast at the end of its range, on an
 * enemy, at the edge of the sea or on an obstacle. Init works out the speed and the swimming time,
 * OnFrame moves and grows the shark, and OnContact looks for a reason to stop. Both of these end
 * in Blast.
 */
#include "battle/skills/SkillShayu.h"

#include "assets/BatchModeHelper.h"
#include "battle/assets/BattleResources.h"
#include "battle/effects/BattleFx.h"
#include "battle/ship/ShipControl.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"

REGISTER(SkillShayu);

namespace {

constexpr float StartScale = 0.5f;
constexpr float EndScale = 3;

/// For so many seconds it swims through land, which lets a ship release it at the shore.
constexpr float LaunchGrace = 0.1f;

} // namespace

void SkillShayu::Init(const Ref<ShipControl>& ship, Vec3 towards) {
    SC = ship;
    spos = Flat(ship->Position());
    speed = static_cast<float>(ship->CapRd->bullet_speed());
    // A range of 300 at a speed of 60 gives 5 seconds.
    dur = SafeDivide(static_cast<float>(ship->CapRd->range()), speed);

    Node& shark = *GetNode();
    shark.SetPosition(spos);
    shark.SetLocalScale(StartScale);
    shark.LookAt(Flat(towards));
    BattleFx::Restart(GetNode());
    BatchModeHelper::HideSceneObject(GetNode());
}

void SkillShayu::OnFrame() {
    t += Time::Delta();
    if (t >= dur) {
        Blast();
        return;
    }
    Node& shark = *GetNode();
    // Halfway through its time the scale is 1.75. The early return above means that dur is greater
    // than 0 here.
    shark.SetLocalScale(Lerp(StartScale, EndScale, t / dur));
    shark.Move(shark.Forward() * (speed * Time::Delta()));
}

void SkillShayu::OnContact(Collider& other) {
    // A shark that has already blasted may still touch things; without this test it could bite a
    // second ship.
    if (!SC || GetNode()->IsDoomed()) {
        return;
    }
    if (const Ref<ShipControl> ship = other.Get<ShipControl>(); ship && ship->IsEnemyOf(*SC)) {
        Bite(*ship);
        // Every client ends its shark here, though only the voting one has reported the bite.
        Blast();
    } else if (other.IsOn(SeaLayer::Edge) || (other.IsOn(SeaLayer::Obstacle) && t > LaunchGrace)) {
        Blast();
    }
}

void SkillShayu::Bite(ShipControl& enemy) {
    if (Battle::VotesHits()) {
        Msg::CaptainHitVote vote;
        vote.set_playerid(SC->Id());
        vote.set_targetid(enemy.Id());
        // How far from its launch the shark was when it bit, which is why spos is kept.
        vote.set_dis(Distance(spos, GetNode()->Position()));
        Battle::Send(vote);
        enemy.BeShoot();
    }
}

void SkillShayu::Blast() {
    if (!GetNode()->IsDoomed()) {
        BattleResources::ShayuHitFx()->SetPosition(GetNode()->Position());
        GetNode()->Destroy();
    }
}
