/*
 * Starts a ship's skills by taking a ready-made object from BattleResources and initialising it
 * with the casting ship. Aimed skills first look up their target by id through PVPMgr, and the
 * three harmful bullets share Lob for this.
 */
#include "battle/assets/BattleResources.h"
#include "battle/flow/PVPMgr.h"
#include "battle/skills/SkillBlast.h"
#include "battle/skills/SkillBullet.h"
#include "battle/skills/Turret.h"

namespace {

void Lob(Ref<Node> (*makeShell)(), ShipControl& ship, int64_t targetId, float delay) {
    // The shell is made only once the target is found, so an unknown id leaves no stray node
    // behind.
    if (const Ref<ShipControl> target = PVPMgr::Ins->FindShip(targetId)) {
        makeShell()->Get<SkillBullet>()->Init(&ship, target, delay);
    }
}

} // namespace

void ShipControl::SkillFireCircle(float radius) {
    BattleResources::SkillFireCircleIns()->Get<FireCircle>()->Init(this, radius);
}

void ShipControl::SkillNova(float radius) {
    // The leading `::` is needed because inside this class the plain name means the method.
    BattleResources::SkillNovaIns()->Get<::SkillNova>()->Init(this, radius);
}

void ShipControl::SkillFrozen(int64_t targetId, float delay) {
    Lob(BattleResources::SkillIceBullet, *this, targetId, delay);
}

void ShipControl::SkillSlowBullet(int64_t targetId, float delay) {
    Lob(BattleResources::SkillSlowBullet, *this, targetId, delay);
}

void ShipControl::SkillSealBullet(int64_t targetId, float delay) {
    Lob(BattleResources::SkillSealBullet, *this, targetId, delay);
}

void ShipControl::SkillTreatment(int64_t targetId, float seconds, float delay) {
    const Ref<ShipControl> target = PVPMgr::Ins->FindShip(targetId);
    // Without a friendly ship other than the caster to aim at, the treatment goes to the caster at
    // once, with no shell and no delay.
    if (!target || target == this || target->IsEnemyOf(*this)) {
        AddTreatmentFx(Id(), seconds);
        return;
    }
    const Ref<TreatmentBullet> shell = BattleResources::SkillTreatmentBullet()->Get<TreatmentBullet>();
    shell->Dur = seconds;
    shell->Init(this, target, delay);
}

void ShipControl::SkillCallTurret(Vec3 position) {
    if (Battle::IsOver()) {
        return;
    }
    // The colour depends on the viewer's team, so the same turret is blue to one side and red to
    // the other.
    const bool isFriendly = Team() == Battle::MyTeam();
    const Ref<Node> turret = isFriendly ? BattleResources::SkillTurretBlue() : BattleResources::SkillTurretRed();
    turret->SetPosition(position);
    turret->Get<Turret>()->Init(this, Stats().CaptainValues().Param1, static_cast<float>(CapRd->range()));
}
