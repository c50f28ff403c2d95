/*
 * Turns the firing of a captain into a call on the ship or into a new effect. Most captains run
 * the base Fire and then hand the skill to the ship control sc, with numbers from Values() or the
 * row rd. Where a skill needs an aim point, Lock has stored it beforehand and Fire reads it back.
 * The delay is either passed on or taken off the skill's duration.
 */
#include "battle/captains/Captains.h"

#include "battle/assets/BattleResources.h"
#include "battle/shields/ShipShieldFace.h"
#include "battle/ship/ShipControl.h"
#include "battle/skills/SkillBlast.h"
#include "battle/skills/SkillShayu.h"
#include "engine/render/Material.h"
#include "engine/scene/Register.h"

REGISTER(FacingCaptain);
REGISTER(Captain01);
REGISTER(Captain02);
REGISTER(Captain03);
REGISTER(Captain04);
REGISTER(Captain05);
REGISTER(Captain06);
REGISTER(Captain07);
REGISTER(Captain08);
REGISTER(Captain09);
REGISTER(Captain10);
REGISTER(Captain11);
REGISTER(Captain12);
REGISTER(Captain13);
REGISTER(Captain14);
REGISTER(Captain15);
REGISTER(Captain16);

void Captain01::Fire(int64_t targetId, float delay) {
    Captain::Fire(targetId, delay);
    sc->SkillFireCircle(Radius());
}

Ref<Node> Captain01::MakeSign() const {
    return BattleResources::SkillAOESignIns();
}

void Captain02::Fire(int64_t targetId, float delay) {
    Captain::Fire(targetId, delay);
    sc->SkillShieldCircle(Values().Param1 - delay, Values().Param2);
}

void Captain03::Fire(int64_t targetId, float delay) {
    Captain::Fire(targetId, delay);
    // A wall exists only if Lock has made one, and a delay that uses up the whole duration leaves
    // nothing to raise: with a Param1 of 5, a delay of 2 gives a wall for 3, and a delay of 5
    // gives none.
    if (ss && Values().Param1 > delay) {
        ss->Init(sc, Values().Param1 - delay, Values().Param2);
    }
}

void Captain03::Lock(Vec3 position) {
    // Cancel destroys the wall's node but does not clear ss, so a doomed wall has to be told from
    // one that can still be moved.
    if (ss && !ss->GetNode()->IsDoomed()) {
        ss->PrePut(sc, position);
    } else {
        ss = sc->SkillShieldFacePre(position);
    }
}

void Captain03::Cancel() {
    sc->Status.InShieldFace = false;
    if (ss) {
        ss->GetNode()->Destroy();
    }
}

void Captain04::Fire(int64_t targetId, float delay) {
    Captain::Fire(targetId, delay);
    sc->SkillFrozen(targetId, delay);
}

void Captain05::Fire(int64_t targetId, float delay) {
    Captain::Fire(targetId, delay);
    if (sc->GetNode()->ActiveInScene()) {
        sc->SkillTreatment(targetId, Values().Param1, delay);
    }
}

void Captain06::Fire(int64_t targetId, float delay) {
    Captain::Fire(targetId, delay);
    sc->SkillSlowBullet(targetId, delay);
}

int Captain07::MaxCount() const {
    return sc && sc->Info() && rd ? RoundToInt(Values().Param3) : 0;
}

void Captain08::Fire(int64_t targetId, float delay) {
    PathCaptain::Fire(targetId, delay);
    BattleResources::SkillShockWave()->Get<SkillShockWave>()->Init(sc, TargetPos, rd->range());
}

void Captain09::Fire(int64_t targetId, float delay) {
    // Unlike in Captain05, the base Fire is inside the test, so an inactive ship skips that too.
    if (sc->GetNode()->ActiveInScene()) {
        Captain::Fire(targetId, delay);
        sc->SkillInvisible(Values().Param1, Values().Param2, OLM, delay);
    }
}

void Captain09::Resume(float seconds) {
    sc->SkillInvisible(seconds, Values().Param2, OLM, 0);
}

void Captain10::Fire(int64_t targetId, float delay) {
    Captain::Fire(targetId, delay);
    if (!GetNode()->ActiveInScene()) {
        return;
    }
    // A rage that is already running gets a new time instead of a second task. The time is
    // replaced, not added: with a Param1 of 10, a delay of 1 and 3 still left, it becomes 9.
    if (sc->Status.KuangBaoDur > 0) {
        sc->Status.KuangBaoDur = Values().Param1 - delay;
    } else {
        Start(sc->SkillKuangBao(Values().Param1, KuangBaoBullet, delay));
    }
}

void Captain11::Fire(int64_t targetId, float delay) {
    Captain::Fire(targetId, delay);
    sc->SkillCallTurret(tpos);
}

void Captain11::Lock(Vec3 position) {
    // This replaces the Lock of FacingCaptain, so it has to call Face itself before it keeps the
    // point for Fire.
    Face(position);
    tpos = position;
}

void Captain12::Fire(int64_t targetId, float delay) {
    Captain::Fire(targetId, delay);
    sc->SkillNova(Radius());
}

Ref<Node> Captain12::MakeSign() const {
    return BattleResources::SkillNovaSignIns();
}

void Captain13::Fire(int64_t targetId, float delay) {
    PathCaptain::Fire(targetId, delay);
    const bool isFriendly = sc->Team() == Battle::MyTeam();
    const Ref<Node> shark = isFriendly ? BattleResources::SkillShayu() : BattleResources::SkillShayu1();
    shark->Get<SkillShayu>()->Init(sc, TargetPos);
}

void Captain14::Fire(int64_t targetId, float delay) {
    Captain::Fire(targetId, delay);
    sc->SkillSealBullet(targetId, delay);
}

void Captain15::Fire(int64_t targetId, float delay) {
    Captain::Fire(targetId, delay);
    sc->SkillCounterShield(Values().Param3 - delay);
}

void Captain16::Fire(int64_t targetId, float delay) {
    Captain::Fire(targetId, delay);
    sc->SkillBlessing(targetId);
}
