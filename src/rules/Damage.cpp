/*
 * Works out the damage of shells, sub weapons, rams, wrecks and captain skills from the ships'
 * stats. A shell takes two steps: `VolleyDamage` settles the amount from the attacker's health,
 * the distance and the target's armour, and `RollShell` then rolls for a critical hit. Sub weapons
 * and rams do both in one call and lose nothing to distance. Nothing here keeps state, and chance
 * comes in only through `dice`. Amounts become whole numbers between steps, so the order of the
 * steps shows in the result.
 */
#include "rules/Damage.h"

#include "engine/core/maths/Math.h"

#include <algorithm>

namespace Rules {

namespace {

/// Critical chances are percents with one decimal.
constexpr int CritDraws = 1000;

/// Beyond this distance PassiveSkill::SlopedArmor begins to turn shells.
constexpr int SlopedArmorDistance = 300;

/// How far a distance lies between the end of full damage (0) and the end of the range (1).
float Overreach(float distance, float fullDamageDistance, float range) {
    // With full damage up to 200 and a range of 600, a distance of 300 gives 100 / 400 = 0.25. The
    // result passes 1 beyond the range unless the caller clamps it.
    return SafeDivide(std::max(distance - fullDamageDistance, 0.0f), range - fullDamageDistance);
}

float Falloff(float overreach, float percentLeft) {
    return (100 - overreach * (100 - percentLeft)) / 100;
}

int WithLastStand(const ShipStats& attacker, int hp, int damage) {
    const SkillParams skill = attacker.SkillValues();
    // The health must be strictly below the threshold: with Param1 at 30 and 1000 max health, 299
    // gets the bonus and 300 does not.
    if (attacker.Skill() != PassiveSkill::LastStand || hp >= ToInt(skill.Param1 * attacker.MaxHP() / 100)) {
        return damage;
    }
    return damage + damage * ToInt(skill.Param2) / 100;
}

int WithDistance(const ShipStats& attacker, int distance, int damage) {
    if (attacker.Skill() == PassiveSkill::Marksman) {
        return damage;
    }
    const auto& ship = attacker.Ship();
    const float fullDamageDistance = attacker.Constants().max_damage_dis_dd() * ship.max_damage_dis_qte();
    const float percentLeft = attacker.Constants().min_damage_per_dd() * ship.min_damage_per_dd();
    // Clamped, so a shell beyond the range still carries `percentLeft` of its damage and no less.
    return ToInt(Falloff(Clamp01(Overreach(distance, fullDamageDistance, ship.main_range())), percentLeft) * damage);
}

int WithSlopedArmor(const ShipStats& target, int distance, int damage) {
    if (target.Skill() != PassiveSkill::SlopedArmor || distance <= SlopedArmorDistance) {
        return damage;
    }
    const SkillParams skill = target.SkillValues();
    const int stepLength = ToInt(skill.Param2);
    // At 450 with steps of 50, 150 / 50 makes 3 steps; Param1 at 10 and Param3 at 5 then take 25
    // percent, so 200 becomes 150. A step length of 0 leaves Param1 alone.
    const int steps = stepLength > 0 ? (distance - SlopedArmorDistance) / stepLength : 0;
    return std::max(0, damage - ToInt((skill.Param1 + skill.Param3 * steps) * damage / 100));
}

/// Bursts take the buff as a factor, and no bond.
float FlameCritFactor(const ShipStats& attacker) {
    // A crit damage of 1.5 with a buff of 0.2 gives 1.8 here, against 1.7 where `CritFactor` adds
    // the two.
    return (attacker.Modifiers.Buffs[ChapterBuff::CritDamage] + 1) * attacker.Ship().crit_damage();
}

Shot Roll(int damage, float critPercent, float critFactor, const Dice& dice) {
    // 12.5 percent makes 125, which beats the draws 0 to 124, so 125 in 1000. At 0 percent even a
    // draw of 0 is not beaten, and 100 percent beats 999.
    const bool critical = critPercent * 10 > dice(CritDraws);
    return {critical ? ToInt(critFactor * damage) : damage, critical};
}

int WithRamFittings(const ShipStats& attacker, int damage) {
    return ToInt((attacker.CoatingBonus() + attacker.Skin(SkinStat::RamDamage) + 1) * damage);
}

} // namespace

float CritFactor(const ShipStats& attacker) {
    const float bond = attacker.Bond() == BondSkill::CritDrain ? attacker.BondValues().Param1 / 100 : 0;
    return attacker.Modifiers.Buffs[ChapterBuff::CritDamage] + bond + attacker.Ship().crit_damage();
}

AimRange AimAt(const ShipStats& attacker, float distance, bool escortMode) {
    const auto& constants = attacker.Constants();
    const float distanceFactor = escortMode ? constants.mode3_max_damage_dis_qte() : constants.max_damage_dis_qte();
    const float percentFactor = escortMode ? constants.mode3_min_damage_per_qte() : constants.min_damage_per_qte();
    const float overreach =
        Overreach(distance, distanceFactor * attacker.Ship().max_damage_dis_qte(), attacker.MainGunRange());
    // Worst falls in a straight line from 1 where full damage ends to 0 at the end of the range.
    return {Falloff(overreach, percentFactor * attacker.Ship().min_damage_per_qte()), 1 - overreach};
}

float BotAim(const ShipStats& attacker, float distance, float focus) {
    const auto& ship = attacker.Ship();
    const float fullDamageDistance = attacker.Constants().max_damage_dis_qte() * ship.max_damage_dis_qte();
    const float percentLeft = attacker.Constants().min_damage_per_qte() * ship.min_damage_per_qte();
    const float overreach = Overreach(distance, fullDamageDistance, attacker.MainGunRange());
    // With 60 percent left and an overreach of 0.5, focus 0 gives 0.65 and focus 1 gives 0.8.
    return Lerp(Falloff(overreach, percentLeft / 2), Falloff(overreach, percentLeft), focus);
}

int PlainShellDamage(const ShipStats& attacker) {
    return ToInt((attacker.Skin(SkinStat::MainDamage) + 1 + attacker.CoatingBonus()) * attacker.Base(ShipPart::Cannon));
}

int PlainRamDamage(const ShipStats& attacker) {
    return WithRamFittings(attacker, attacker.Base(ShipPart::Ram));
}

int VolleyDamage(const ShipStats& attacker, int attackerHP, const ShipStats& target, float distance) {
    const int wholeDistance = ToInt(distance);
    const int damage = WithLastStand(attacker, attackerHP, PlainShellDamage(attacker));
    return WithSlopedArmor(target, wholeDistance, WithDistance(attacker, wholeDistance, damage));
}

Shot RollShell(const ShipStats& attacker, int attackerHP, int volleyDamage, const Dice& dice) {
    // The health matters only to the chance here, as `VolleyDamage` has already added the last
    // stand's bonus.
    return Roll(volleyDamage, attacker.MainCrit(attackerHP), CritFactor(attacker), dice);
}

Shot RollSub(const ShipStats& attacker, int attackerHP, const Dice& dice) {
    const int damage = WithLastStand(attacker, attackerHP, attacker.SubGunDamage());
    const float critFactor = attacker.Type() == ShipType::Flame ? FlameCritFactor(attacker) : CritFactor(attacker);
    return Roll(damage, attacker.SubCrit(attackerHP), critFactor, dice);
}

Shot RollRam(const ShipStats& attacker, int attackerHP, const Dice& dice) {
    const int damage = WithLastStand(attacker, attackerHP, attacker.Base(ShipPart::Ram));
    const Shot shot = Roll(damage, attacker.RamCrit(attackerHP), CritFactor(attacker), dice);
    // The roll works on the ram damage without fittings; coating and skin then multiply its
    // result, critical or not.
    return {WithRamFittings(attacker, shot.Damage), shot.Critical};
}

int WreckBlastDamage(const ShipStats& wreck) {
    // A percentage of the wreck's own max health, not of the ship that it hits.
    return ToInt(wreck.SkillValues().Param1 * wreck.MaxHP() / 100);
}

int CaptainSkillDamage(const ShipStats& caster, const ShipStats& target, float reach) {
    const SkillParams skill = caster.CaptainValues();
    switch (static_cast<CaptainSkill>(caster.Loadout().CaptainId)) {
    case CaptainSkill::FireRing:
    case CaptainSkill::Freeze:
    case CaptainSkill::Slow:
    case CaptainSkill::Mines:
    case CaptainSkill::ShockWave:
    case CaptainSkill::Nova:
    case CaptainSkill::Seal:
        return ToInt(skill.Param2 * target.MaxHP() / 100);
    case CaptainSkill::Shark:
        return ToInt(Lerp(skill.Param2, skill.Param3, reach) * target.MaxHP() / 100);
    // The percentage slides from Param2 to Param3 with the reach: 10 and 30 at a reach of 0.5 take
    // 20 percent of the target's max health.
    case CaptainSkill::Turret:
        // A flat amount, whatever the target's health.
        return ToInt(skill.Param2);
    default:
        return 0;
    }
}

} // namespace Rules
