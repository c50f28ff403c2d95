#pragma once

#include <optional>

#include "config/Tables.h"
#include "rules/ShipLoadout.h"

/// What the battle under way does to a ship's statistics. The defaults are those of a battle between players.
struct BattleModifiers {
    /// Against the clan boss, the crew counts for nothing and reloads cannot be shortened.
    bool BossBattle = false;

    /// Chapters: the run's buffs, on the player's ship only.
    ChapterBuffs Buffs;

    /// Chapters: the fraction added to hit points and damage of an enemy beyond the highest level.
    float ExtraLvAdd = 0;

    /// Seconds off the main guns' reload while the battle item runs.
    float MainCooldownCut = 0;

    // Tutorials and training put these in place of the table's values.
    std::optional<int> MaxHP;
    std::optional<float> MainCooldown;
    std::optional<float> SubCooldown;
};

/// A skill's three numbers at the level that a ship has it.
struct SkillParams {
    float Param1 = 0;
    float Param2 = 0;
    float Param3 = 0;
};

/// The statistics of a ship in battle. Client and server both take them from here, so they always agree.
/// Those that change when the ship is badly hurt take its current hit points.
class ShipStats {
public:
    /// Throws if the ship, its level or its grade is not in the tables.
    ShipStats(const Tables& tables, const ShipLoadout& loadout);

    BattleModifiers Modifiers;

    const ShipLoadout& Loadout() const { return loadout; }
    const Config::ships::Record& Ship() const { return *ship; }
    const Config::game_config::Record& Constants() const { return *constants; }
    ShipType Type() const;

    PassiveSkill Skill() const;
    SkillParams SkillValues() const;

    /// None at bond level 0.
    BondSkill Bond() const;
    SkillParams BondValues() const { return bondValues; }

    /// `sp1` to `sp3` at the captain's level; zeros without a captain.
    SkillParams CaptainValues() const { return captainValues; }

    float Crew(CrewAttribute attribute) const;
    float Skin(SkinStat stat) const { return skins[stat]; }

    /// The fraction that the coating adds to hit points and damage.
    float CoatingBonus() const { return coatingBonus; }

    /// From level, grade and module, without skins and coating. Shields and tutorials take this much from a hit.
    int Base(ShipPart part) const;

    int MaxHP() const;

    /// Whether the hit points are below that percent of the maximum.
    bool IsBelow(int hp, float percent) const;

    /// Hit points regained each second once the ship has been left in peace.
    int RepairPerSecond(int hp) const;

    float MaxSpeed() const;

    int MainGunDamage() const;
    int MainGunRange() const;
    float MainGunCD(int hp) const;
    float MainCrit(int hp) const;

    int SubGunDamage() const;
    float SubGunCD() const;
    float SubCrit(int hp) const;

    /// Of a torpedo, bolt or flame shell.
    float SubSpeed(int hp) const;

    /// Seconds between crossbow bolts.
    float SubDt() const;

    /// The heat, in seconds, at which the crossbow overheats.
    float HeatCapacity() const;

    float SpeedUpCd() const;
    float SpeedUpDuration() const;
    float RamCrit(int hp) const;

    /// The lowest of the three critical chances. All are percents.
    float CritRate(int hp) const;

private:
    float CommonCrit(int hp) const;

    ShipLoadout loadout;
    Row<Config::ships> ship;
    Row<Config::ship_skill> skill;
    Row<Config::game_config> constants;
    BondSkill bond = BondSkill::None;
    SkillParams bondValues;
    SkillParams captainValues;
    Bonuses<SkinStat::RamDamage> skins;
    std::array<int, 4> base{};
    float coatingBonus = 0;
    float coatingSpeed = 0;
    float sameShipPenalty = 0;
};
