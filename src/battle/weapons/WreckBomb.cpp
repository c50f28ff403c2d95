/*
 * Sets an area blast on the water and settles its hits according to the kind of battle. SetOff
 * makes and places the node, Init sizes it and starts IBomb, and IBomb times the blast up to its
 * removal. Strikes arrive through the collider while it is enabled.
 */
#include "battle/weapons/WreckBomb.h"

#include "assets/SoundMgr.h"
#include "battle/assets/BattleResources.h"
#include "battle/effects/BattleFx.h"
#include "battle/flow/GuideRules.h"
#include "battle/ship/ShipControl.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Register.h"

REGISTER(WreckBomb);

namespace {

constexpr float StrikeTime = 1;
constexpr float AfterglowTime = 2;

} // namespace

Ref<Node> WreckBomb::SetOff(const Ref<ShipControl>& owner, Vec3 position, float radius, bool isShotBullet) {
    const Ref<Node> blast = BattleResources::WreckBombIns();
    blast->SetPosition(Flat(position));
    blast->Get<WreckBomb>()->Init(owner, radius, isShotBullet);
    return blast;
}

void WreckBomb::Init(const Ref<ShipControl>& owner, float radius, bool isShotBullet) {
    SC = owner;
    IsShotBullet = isShotBullet;
    spcd = Get<SphereCollider>();
    // Scaled before the collider's radius is replaced: a template radius of 2 and a wanted 6
    // enlarge the fire 3 times.
    FireBomb->SetLocalScale(SafeDivide(radius, spcd->Radius()));
    spcd->SetRadius(radius);
    BattleFx::Play(SoundMgr::CaptainSkillSound(static_cast<int>(CaptainSkill::FireRing)), SC->Position());
    Start(IBomb());
}

Task<> WreckBomb::IBomb() {
    BattleFx::Restart(FireBomb);
    co_await Seconds(StrikeTime);
    // Without this the blast would keep striking during the afterglow.
    spcd->SetEnabled(false);
    co_await Seconds(AfterglowTime);
    BattleFx::UnlistForChapter(GetNode());
    GetNode()->Destroy();
}

void WreckBomb::Strike(Collider& other) {
    // A wreck's blast skips this roll and gets only the base class's handling.
    if (other.IsOn(SeaLayer::Boss) && IsShotBullet) {
        SC->RollSubHit().DeliverToBoss(*other.GetNode(), Weapon::Flame);
    }
    AreaEffect::Strike(other);
}

void WreckBomb::StrikeEnemy(ShipControl& enemy) {
    if (Battle::IsTutorial()) {
        GuideRules::BlastHit(*SC, enemy);
    } else if (Battle::IsChapter()) {
        // A chapter's hit is delivered here directly, without a vote.
        const LocalHit hit =
            IsShotBullet ? SC->RollSubHit() : LocalHit{{Rules::WreckBlastDamage(SC->Stats())}, SC, HitKind::WreckBlast};
        hit.DeliverTo(*enemy.GetNode());
    } else if (Battle::VotesHits()) {
        const auto vote = IsShotBullet ? Battle::SendVote<Msg::ShotHitVote> : Battle::SendVote<Msg::FinalHitVote>;
        vote(SC->Id(), enemy.Id());
        enemy.BeShoot();
    }
}
