/*
 * Works out a ship's battle figures from its loadout and the battle under way. The constructor
 * does the table lookups once and keeps what skins, coating, bond, captain and team contribute.
 * The getters then combine these with Modifiers on each call, so a changed modifier counts from
 * the next call on. Crew bonuses pass through Crew, which silences them against the boss, and
 * effects for a badly hurt ship pass through IsBelow, which depends on MaxHP.
 */
#include "rules/ShipStats.h"

#include "engine/core/maths/Math.h"
#include "rules/Fleet.h"

#include <algorithm>

namespace {

/// The crew attributes that serve one kind of sub weapon.
struct SubCrew {
    CrewAttribute Crit;
    CrewAttribute Cooldown;
    std::optional<CrewAttribute> Speed;
};

// Crossbows have no speed attribute, which SubSpeed counts as no crew bonus. Any type besides
// torpedo and crossbow is served by the flame attributes.
SubCrew SubCrewOf(const Config::ships::Record& ship) {
    using enum CrewAttribute;
    switch (static_cast<ShipType>(ship.type())) {
    case ShipType::Torpedo:
        // Only a single launcher takes the single torpedoes' crits, and only a double one the double torpedoes' reload
        // and speed: any other count of launchers falls between the two.
        if (ship.sub_batch() == 2) {
            return {DoubleTorpedoCrit, DoubleTorpedoCooldown, DoubleTorpedoSpeed};
        }
        return {ship.sub_batch() == 1 ? SingleTorpedoCrit : DoubleTorpedoCrit, SingleTorpedoCooldown,
                SingleTorpedoSpeed};
    case ShipType::Crossbow:
        return {CrossbowCrit, CrossbowCooldown, std::nullopt};
    default:
        return {FlameCrit, FlameCooldown, FlameSpeed};
    }
}

} // namespace

// The ship, its skill row and its base values are required, while coating, bond and captain are
// optional: an id without a row leaves their contribution at zero. Modifiers still holds its
// defaults here and plays no part.
ShipStats::ShipStats(const Tables& tables, const ShipLoadout& loadout)
    : loadout(loadout),
      ship(tables.At<Config::ships>(loadout.ShipId)),
      skill(tables.At<Config::ship_skill>(ship->skill_id())),
      constants(tables.Settings<Config::game_config>()) {
    for (const ShipPart part : {ShipPart::Armor, ShipPart::Cannon, ShipPart::Sub, ShipPart::Ram}) {
        base.at(static_cast<int>(part) - 1) =
            Rules::BaseStat(tables, part, loadout.ShipId, loadout.Grade, loadout.Level, loadout.IsActive(part));
    }
    for (const SkinStat stat : {SkinStat::HP, SkinStat::MainDamage, SkinStat::Speed, SkinStat::RamDamage}) {
        skins[stat] = Rules::SkinBonus(tables, stat, loadout.Skins);
    }
    if (const auto coating = tables.Find<Config::coating>(loadout.CoatingId)) {
        // The rate is a percent kept as a fraction, so 5 becomes 0.05; the speed is a plain amount
        // added to the ship's.
        coatingBonus = coating->add_attr_rate() / 100.0f;
        coatingSpeed = coating->add_speed();
    }
    // At level 0 the bond stays None, so the bond checks in MainGunCD and SubSpeed fail without
    // looking at the level.
    if (const auto row = tables.Find<Config::yoke_skill>(loadout.BondId); row && loadout.BondLevel > 0) {
        const int level = loadout.BondLevel;
        bond = static_cast<BondSkill>(row->id());
        bondValues = {Entry(row->param1(), level), Entry(row->param2(), level), Entry(row->param3(), level)};
    }
    if (const auto row = tables.Find<Config::captains>(loadout.CaptainId)) {
        const int level = loadout.CaptainLevel;
        captainValues = {Entry(row->sp1(), level), Entry(row->sp2(), level), Entry(row->sp3(), level)};
    }
    if (loadout.SameShip) {
        sameShipPenalty = tables.Settings<Config::team_battle_config>()->clan_match_ss_sub_attr();
    }
}

ShipType ShipStats::Type() const {
    return static_cast<ShipType>(ship->type());
}

PassiveSkill ShipStats::Skill() const {
    return static_cast<PassiveSkill>(skill->id());
}

SkillParams ShipStats::SkillValues() const {
    return {skill->param1(), skill->param2(), skill->param3()};
}

BondSkill ShipStats::Bond() const {
    return bond;
}

float ShipStats::Crew(CrewAttribute attribute) const {
    return Modifiers.BossBattle ? 0 : loadout.Crew[attribute];
}

int ShipStats::Base(ShipPart part) const {
    return base.at(static_cast<int>(part) - 1);
}

// The bonuses are summed into one factor, not multiplied with each other. Crew gives percents and
// the rest are fractions: skins 0.1, coating 0.05 and crew 10 make 1.25, so a base of 1000 gives
// 1250. A MaxHP set in Modifiers replaces the whole result.
int ShipStats::MaxHP() const {
    const float rate = 1 + Skin(SkinStat::HP) + coatingBonus + Crew(CrewAttribute::MaxHP) / 100 + Modifiers.ExtraLvAdd +
                       Modifiers.Buffs[ChapterBuff::MaxHP] - sameShipPenalty;
    return Modifiers.MaxHP.value_or(ToInt(rate * Base(ShipPart::Armor)));
}

// The limit itself does not count: at 30 percent of 1000, 299 is below and 300 is not.
bool ShipStats::IsBelow(int hp, float percent) const {
    return hp < percent * MaxHP() / 100;
}

// Finds the seconds that a full repair takes, shortens them by the skill, then spreads the maximum
// over them. For DeepRepair with numbers 10 and 20, a ship at 650 of 1000 has steps of 100 and 3
// whole steps missing, so the time is divided by 1.6; 16 seconds become 10, giving 100 a second
// before the crew's bonus.
int ShipStats::RepairPerSecond(int hp) const {
    const int maxHP = MaxHP();
    auto seconds = static_cast<float>(constants->recovery_time());
    if (Skill() == PassiveSkill::DeepRepair) {
        const int step = ToInt(skill->param1() * maxHP / 100);
        // A small maximum can round the step to 0, which must not reach the integer division.
        const int missingSteps = step > 0 ? (maxHP - hp) / step : 0;
        seconds = SafeDivide(seconds, 1 + skill->param2() / 100 * missingSteps);
    } else if (Skill() == PassiveSkill::RunningRepair) {
        seconds = SafeDivide(seconds, 1 + skill->param1() / 100);
    }
    return ToInt(SafeDivide(maxHP, seconds) * (1 + Crew(CrewAttribute::Recovery) / 100));
}

float ShipStats::MaxSpeed() const {
    const float speed = ship->speed() + Crew(CrewAttribute::Speed) + Skin(SkinStat::Speed) + coatingSpeed +
                        Modifiers.Buffs[ChapterBuff::Speed];
    // The cap comes after all bonuses are added, so none of them can lift the ship above it.
    return std::min<float>(constants->max_speed(), speed);
}

// Only the coating raises this figure; the skins' damage bonus and ExtraLvAdd are not in it.
int ShipStats::MainGunDamage() const {
    return ToInt((1 + coatingBonus) * Base(ShipPart::Cannon));
}

int ShipStats::MainGunRange() const {
    return ship->main_range() + ToInt(Crew(CrewAttribute::CannonRange));
}

float ShipStats::MainGunCD(int hp) const {
    float seconds = Modifiers.MainCooldown.value_or(ship->main_cd());
    if (!Modifiers.BossBattle) {
        if (bond == BondSkill::LowHaste && IsBelow(hp, bondValues.Param1)) {
            // The cut is a percent of the table's reload even when Modifiers replaces the starting
            // value: 25 percent of 4 seconds takes off 1.
            seconds -= bondValues.Param3 * ship->main_cd() / 100;
        }
        seconds -= Modifiers.MainCooldownCut + Crew(CrewAttribute::CannonCooldown) +
                   Modifiers.Buffs[ChapterBuff::MainCooldown];
    }
    // The floor holds for replaced reloads too.
    return std::max<float>(constants->min_main_cd(), seconds);
}

float ShipStats::MainCrit(int hp) const {
    return CommonCrit(hp) + Crew(CrewAttribute::CannonCrit);
}

int ShipStats::SubGunDamage() const {
    return ToInt((1 + coatingBonus) * Base(ShipPart::Sub));
}

float ShipStats::SubGunCD() const {
    const float cut = Modifiers.Buffs[ChapterBuff::SubCooldown] + Crew(SubCrewOf(*ship).Cooldown);
    return std::max<float>(constants->min_sub_cd(), Modifiers.SubCooldown.value_or(ship->sub_cd()) - cut);
}

float ShipStats::SubCrit(int hp) const {
    return CommonCrit(hp) + Crew(SubCrewOf(*ship).Crit);
}

float ShipStats::SubSpeed(int hp) const {
    const auto attribute = SubCrewOf(*ship).Speed;
    float speed = ship->sub_speed() + (attribute ? Crew(*attribute) : 0);
    // The second number is both the threshold and the bonus.
    const bool hastened = bond == BondSkill::LowSubGamble && IsBelow(hp, bondValues.Param2);
    if (hastened && Type() == ShipType::Torpedo && !Modifiers.BossBattle) {
        // The bonus is taken from the table's speed, without the crew's share.
        speed += ship->sub_speed() * bondValues.Param2 / 100;
    }
    return speed;
}

// Splits one second among the bolts. The crew's rate is a fraction here, not a percent: 0.2 with 4
// bolts gives 0.2 seconds between them.
float ShipStats::SubDt() const {
    return SafeDivide(1 - Crew(CrewAttribute::CrossbowRate), ship->sub_cnt());
}

float ShipStats::HeatCapacity() const {
    return ship->sub_dur() + Crew(CrewAttribute::CrossbowHeat);
}

float ShipStats::SpeedUpCd() const {
    const float cut = Crew(CrewAttribute::RamCooldown) + Modifiers.Buffs[ChapterBuff::DashCooldown];
    return std::max<float>(constants->min_ram_cd(), ship->speed_up_cd() - cut);
}

float ShipStats::SpeedUpDuration() const {
    return ship->speed_up_dur() + Crew(CrewAttribute::RamDuration);
}

float ShipStats::RamCrit(int hp) const {
    return CommonCrit(hp) + Crew(CrewAttribute::RamCrit);
}

// The three chances share CommonCrit, so the lowest is that plus the smallest crew bonus: with 5,
// 3 and 0 it is the common part alone.
float ShipStats::CritRate(int hp) const {
    return std::min({MainCrit(hp), SubCrit(hp), RamCrit(hp)});
}

float ShipStats::CommonCrit(int hp) const {
    // The first number is the hit point threshold in percent, the third the percentage points
    // added below it.
    const bool desperate = Skill() == PassiveSkill::Desperation && IsBelow(hp, skill->param1());
    return Modifiers.Buffs[ChapterBuff::CritChance] + (desperate ? skill->param3() : 0) + ship->crit_probability();
}
