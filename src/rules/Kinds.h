#pragma once

/// The codes that the fleet and battle tables use for kinds of things.

constexpr int QualityCount = 4;

enum class ShipType { Torpedo = 1, Crossbow, Flame };

/// A module of a ship, and the statistic that it raises. The numbers are those of Msg::ModuleType.
enum class ShipPart { Armor = 1, Cannon, Sub, Ram };

/// A column of the skins that is summed over those worn.
enum class SkinStat { HP = 1, MainDamage, Speed, RamDamage };

/// What a crew card raises: the codes in a card's `column_number`.
enum class CrewAttribute {
    MaxHP = 1,
    Recovery,
    Speed,
    CannonRange,
    CannonCrit,
    CannonCooldown,
    SingleTorpedoCrit,
    SingleTorpedoCooldown,
    SingleTorpedoSpeed,
    DoubleTorpedoCrit,
    DoubleTorpedoCooldown,
    DoubleTorpedoSpeed,
    CrossbowCrit,
    CrossbowCooldown,
    CrossbowHeat,
    CrossbowRate,
    RamCrit,
    RamCooldown,
    RamDuration,
    FlameCrit,
    FlameCooldown,
    FlameSpeed,
};

/// The rows of `ship_skill`: a ship's passive skill.
enum class PassiveSkill {
    LastStand = 1,  ///< more damage at low hit points
    Desperation,    ///< more speed and critical hits at low hit points
    FinalBlast,     ///< the wreck explodes
    Marksman,       ///< shells lose nothing over distance
    MainKillReload, ///< a main-gun kill shortens the reload
    SubKillReload,  ///< a sub-weapon kill shortens its reload and heals
    DeepRepair,     ///< repairs faster the more is missing
    KillHealDash,   ///< a kill heals and shortens the dash's cool-down
    KillDash,       ///< a kill shortens the dash's cool-down
    RunningRepair,  ///< repairs faster, and a dash starts the repair at once
    Drill,          ///< the captain's skill recharges faster
    SubHitHeal,     ///< a sub-weapon hit heals a share of the maximum
    SubDrain,       ///< a sub-weapon hit heals a share of its damage
    SlopedArmor,    ///< shells from far away do less
};

/// The rows of `yoke_skill`: a ship's bond skill. "Low" is below the skill's threshold of hit points.
enum class BondSkill {
    None = 0,
    CritDrain,     ///< critical hits do more and heal
    LowSubGamble,  ///< when low, torpedoes run faster and sub-weapon hits may do half as much again
    LowHaste,      ///< when low, sails and reloads faster
    LowDodge,      ///< when low, a hit may be softened
    RechargeGuard, ///< faster and tougher while the captain's skill recharges
    RamKillHeal,   ///< a ram kill heals
    LowSubHeal,    ///< when low, sub-weapon hits heal
    LowSubFury,    ///< when low, sails faster and sub-weapon hits do more
    KillSalvo,     ///< the salvo after a kill does more
    LowWindow,     ///< when low, a hit opens a window in which further hits are softened
    Underdog,      ///< shells may pierce a healthier target
    DashFury,      ///< takes less and deals more in a dash
    LowDrain,      ///< when low, every hit heals
    WoundedSub,    ///< sub-weapon hits do more for each step of missing hit points
    SubReload,     ///< a sub-weapon hit may shorten its reload
};

/// The rows of `captains`: each captain has the skill of his number.
enum class CaptainSkill {
    FireRing = 1,
    CircleShield,
    ShieldWall,
    Freeze,
    Heal,
    Slow,
    Mines,
    ShockWave,
    Invisibility,
    Rage,
    Turret,
    Nova,
    Shark,
    Seal,
    CounterShield,
    Blessing,
};

/// What struck a ship.
enum class HitKind { Shell = 1, Sub, Ram, WreckBlast };

/// The rows of `pve_buff`. The first four share their numbers with the HitKind that they strengthen.
enum class ChapterBuff {
    MainDamage = 1,
    SubDamage,
    RamDamage,
    MaxHP,
    MainCooldown,
    SubCooldown,
    DashCooldown,
    Speed,
    CritChance,
    CritDamage,
    Drain,
    GreatDrain,
    AgainstCrossbow,
    AgainstSingleTorpedo,
    AgainstDoubleTorpedo,
    AgainstFlame,
    HullBreaker,
    Thorns,
    Ambush,
};
