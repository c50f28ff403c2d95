/*
 * Takes one hit through a fixed sequence: the attacker's bonuses and bond raise the damage, the
 * target's bond lowers it, and the final whole number feeds the drains, the target's hit points
 * and the rewards of a kill. A Resolver serves a single call, reads both ships by reference and
 * gathers its results in `outcome`. The attacker's hit points run on in `outcome` from step to
 * step, so a later step sees earlier heals and losses, while both Combatants stay as they were.
 */
#include "rules/HitResolution.h"

#include "engine/core/maths/Math.h"

#include <algorithm>

namespace Rules {

namespace {

/// What BondSkill::LowSubGamble multiplies a hit by.
constexpr float GambleFactor = 1.5f;

// The percent is in whole points: 25 of 200 gives 50.
int PercentOf(float percent, int amount) {
    return ToInt(percent * amount / 100);
}

// A torpedo ship with any `sub_batch` other than 1 counts as double, and any type not listed
// counts as flame.
ChapterBuff BuffAgainst(const ShipStats& target) {
    switch (target.Type()) {
    case ShipType::Crossbow:
        return ChapterBuff::AgainstCrossbow;
    case ShipType::Torpedo:
        return target.Ship().sub_batch() == 1 ? ChapterBuff::AgainstSingleTorpedo : ChapterBuff::AgainstDoubleTorpedo;
    default:
        return ChapterBuff::AgainstFlame;
    }
}

/// One hit on its way through the rules. Their order matters: each works on the whole numbers left by the last.
class Resolver {
public:
    Resolver(const Hit& hit, const Combatant& attacker, const Combatant& target, const Dice& dice)
        : hit(hit),
          attacker(attacker),
          target(target),
          dice(dice),
          buffs(attacker.Stats.Modifiers.Buffs),
          skill(attacker.Stats.SkillValues()),
          bond(attacker.Stats.BondValues()),
          damage(hit.Damage) {
        outcome.AttackerHP = attacker.HP;
    }

    HitOutcome Resolve() {
        AddRunBonuses();
        if (hit.Kind == HitKind::Shell) {
            AddShellBond();
        } else if (hit.Kind == HitKind::Sub) {
            AddSubBond();
        }
        // The guard comes before HullBreaker, so it does not soften that share: 0.05 against a
        // maximum of 1000 adds the full 50.
        ApplyTargetBond();
        if (IsAfloat()) {
            damage += ToInt(buffs[ChapterBuff::HullBreaker] * target.Stats.MaxHP());
        }
        // Below zero, the damage would raise the target's hit points and turn the drains into
        // losses.
        damage = std::max(damage, 0);

        // The drains work on the whole damage, not on what the target had left: a hit of 300 on a
        // ship with 100 still drains from 300.
        DrainByBuffs();
        DrainBySkills();
        outcome.Damage = damage;
        outcome.TargetHP = std::max(target.HP - damage, 0);
        if (outcome.TargetHP == 0) {
            RewardKill();
        }
        // Limited once, at the end: from 990 of 1000, a heal of 50 and thorns of 30 make 1010 and
        // so 1000, where a limit at each step would leave 970.
        outcome.AttackerHP = Clamp(outcome.AttackerHP, 0, attacker.Stats.MaxHP());
        return outcome;
    }

private:
    bool IsAfloat() const { return outcome.AttackerHP > 0; }
    bool IsLow() const { return attacker.Stats.IsBelow(outcome.AttackerHP, bond.Param1); }
    bool Has(BondSkill kind) const { return attacker.Stats.Bond() == kind; }
    bool Has(PassiveSkill kind) const { return attacker.Stats.Skill() == kind; }
    // Each call draws from the dice, so callers put it last in their conditions and roll only when
    // the result counts.
    bool Chance(float percent) const { return dice(100) < percent; }

    // Never brings back an attacker who has sunk, be it before the hit or by thorns during it.
    void Heal(int amount) {
        if (IsAfloat()) {
            outcome.AttackerHP += amount;
        }
    }

    void HealPercentOfMax(float percent) { Heal(PercentOf(percent, attacker.Stats.MaxHP())); }

    void AddRunBonuses() {
        if (hit.Kind != HitKind::WreckBlast) {
            damage += ToInt(attacker.Stats.Modifiers.ExtraLvAdd * damage);
        }
        if (IsAfloat()) {
            // Both fractions are added before they multiply: 0.1 and 0.2 on 100 give 130, not 132.
            // The cast needs the two enums to keep matching numbers; a WreckBlast reads MaxHP.
            damage += ToInt((buffs[BuffAgainst(target.Stats)] + buffs[static_cast<ChapterBuff>(hit.Kind)]) * damage);
        }
    }

    void AddShellBond() {
        if (Has(BondSkill::KillSalvo)) {
            damage += ToInt(hit.SalvoBonus * damage);
        } else if (Has(BondSkill::Underdog) && attacker.HP < target.HP && Chance(bond.Param1)) {
            // Taken from the damage the hit came with, not from the raised one: with 50 percent, a
            // hit of 100 already raised to 130 becomes 180, not 195.
            damage += PercentOf(bond.Param2, hit.Damage);
            pierces = true;
        } else if (Has(BondSkill::DashFury) && attacker.Dashing) {
            damage += PercentOf(bond.Param2, damage);
        }
    }

    void AddSubBond() {
        if (Has(BondSkill::DashFury) && attacker.Dashing) {
            damage += PercentOf(bond.Param2, damage);
        } else if (Has(BondSkill::LowSubGamble) && IsLow() && Chance(bond.Param3)) {
            damage = ToInt(damage * GambleFactor);
        } else if (Has(BondSkill::LowSubHeal) && IsLow()) {
            HealPercentOfMax(bond.Param2);
        } else if (Has(BondSkill::LowSubFury) && IsLow()) {
            damage += PercentOf(bond.Param3, damage);
        } else if (Has(BondSkill::WoundedSub)) {
            damage += PercentOf(bond.Param2, WoundSteps() * damage);
        } else if (Has(BondSkill::SubReload) && Chance(bond.Param1)) {
            // Added rather than set, because SubKillReload may put its own seconds on top in
            // RewardKill.
            outcome.BondTriggered = true;
            outcome.SubReloadCut += bond.Param2;
        }
    }

    /// The whole steps of missing hit points; a step that is only just complete does not count.
    int WoundSteps() const {
        if (bond.Param1 <= 0) {
            return 0;
        }
        const int maxHP = attacker.Stats.MaxHP();
        const float missingPercent = SafeDivide(100.0f * (maxHP - attacker.HP), maxHP);
        // With steps of 10 percent, 30 missing gives 3 - 1 = 2 steps and 31 gives 4 - 1 = 3. An
        // unhurt ship would come to -1, hence the lower bound.
        return std::max(CeilToInt(missingPercent / bond.Param1) - 1, 0);
    }

    void ApplyTargetBond() {
        const BondSkill kind = target.Stats.Bond();
        const SkillParams guard = target.Stats.BondValues();
        const bool isLow = target.Stats.IsBelow(target.HP, guard.Param1);
        // Settled before the piercing check, so a piercing shell can open the window too. The hit
        // that opens it is not softened, since the branch below needs a window that was already
        // open.
        outcome.OpensGuardWindow = kind == BondSkill::LowWindow && isLow && !target.GuardWindowOpen;
        if (pierces) {
            return;
        }
        // The first three guards hold fractions and DashFury a percent: 0.3 takes 30 off 100 here,
        // where DashFury needs 30.
        if (kind == BondSkill::LowDodge && isLow && Chance(guard.Param2)) {
            damage -= ToInt(guard.Param3 * damage);
        } else if (kind == BondSkill::RechargeGuard && target.SkillRecharging) {
            damage -= ToInt(guard.Param2 * damage);
        } else if (kind == BondSkill::LowWindow && isLow && target.GuardWindowOpen) {
            damage -= ToInt(guard.Param2 * damage);
        } else if (kind == BondSkill::DashFury && target.Dashing) {
            damage -= PercentOf(guard.Param1, damage);
        }
    }

    void DrainByBuffs() {
        Heal(ToInt(buffs[ChapterBuff::Drain] * damage));
        Heal(ToInt(buffs[ChapterBuff::GreatDrain] * damage));
        // Thorns belong to the target and come after both drains, so they may sink an attacker
        // whom the drains had just healed.
        outcome.AttackerHP -= ToInt(target.Stats.Modifiers.Buffs[ChapterBuff::Thorns] * damage);
    }

    void DrainBySkills() {
        if (hit.Kind == HitKind::Sub && Has(PassiveSkill::SubHitHeal)) {
            HealPercentOfMax(skill.Param1);
        } else if (hit.Kind == HitKind::Sub && Has(PassiveSkill::SubDrain)) {
            Heal(PercentOf(skill.Param1, damage));
        }
        // Asks for the hit points after drains and thorns: if the threshold is at 300, an attacker
        // who came with 290 and drained 20 gets nothing here.
        if (Has(BondSkill::LowDrain) && IsLow()) {
            Heal(PercentOf(bond.Param2, damage));
            // This bond lends the passive skill's drain to the other weapons.
            if (hit.Kind != HitKind::Sub) {
                Heal(PercentOf(skill.Param1, damage));
            }
        } else if (Has(BondSkill::CritDrain) && hit.Critical) {
            Heal(PercentOf(bond.Param2, damage));
        }
    }

    void RewardKill() {
        if (Has(BondSkill::KillSalvo)) {
            // Given even to an attacker who has sunk, as it precedes the check below. The percent
            // becomes the fraction that AddShellBond multiplies by: 50 turns into 0.5.
            outcome.NextSalvoBonus = bond.Param1 / 100;
        }
        if (!IsAfloat()) {
            return;
        }
        if (hit.Kind == HitKind::Shell && Has(PassiveSkill::MainKillReload)) {
            outcome.MainReloadCut = skill.Param1;
        } else if (hit.Kind == HitKind::Sub && Has(PassiveSkill::SubKillReload)) {
            HealPercentOfMax(skill.Param2);
            outcome.SubReloadCut += skill.Param1;
        } else if (Has(PassiveSkill::KillDash)) {
            outcome.DashCooldownCut = skill.Param1;
        } else if (Has(PassiveSkill::KillHealDash)) {
            HealPercentOfMax(skill.Param1);
            outcome.DashCooldownCut = skill.Param2;
        }
        // Stands outside the chain above because a bond works beside the passive skill: a ram kill
        // with KillHealDash and RamKillHeal heals twice.
        if (hit.Kind == HitKind::Ram && Has(BondSkill::RamKillHeal)) {
            HealPercentOfMax(bond.Param1);
        }
    }

    const Hit& hit;
    const Combatant& attacker;
    const Combatant& target;
    const Dice& dice;

    // The attacker's.
    const ChapterBuffs& buffs;
    SkillParams skill;
    SkillParams bond;

    int damage = 0;
    bool pierces = false;
    HitOutcome outcome;
};

} // namespace

HitOutcome ResolveHit(const Hit& hit, const Combatant& attacker, const Combatant& target, const Dice& dice) {
    return Resolver(hit, attacker, target, dice).Resolve();
}

} // namespace Rules
