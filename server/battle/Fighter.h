#pragma once

#include "engine/core/maths/Math.h"
#include "rules/ShipStats.h"
#include "server/battle/BattlePlan.h"

#include <map>
#include <optional>
#include <set>

namespace Server {

/// A moment long before any battle. Moments are seconds since the battle began.
constexpr double LongAgo = -1e9;

/// The rows of `battle_item`.
enum class ItemKind { Repair = 1, Damage, Speed, Reload, Gems };

/// A ship in a battle, as far as the server has to know it.
struct Fighter {
    /// The moments until which things last. Sinking ends them all.
    struct Effects {
        double Invincible = LongAgo;
        double Dash = LongAgo;
        double GuardWindow = LongAgo;
        double Frozen = LongAgo;
        double Sealed = LongAgo;
        double Invisible = LongAgo;
        double CounterShield = LongAgo;
        double Blessed = LongAgo;
        double Healing = LongAgo;
        std::map<ItemKind, double> Items;
    };

    Fighter(const Tables& tables, const Msg::PVPPlayer& entry)
        : Entry(entry), Stats(tables, LoadoutOf(tables, entry)), HP(Stats.MaxHP()), SkillCharges(MostSkillCharges()) {
        Record.set_playerid(entry.id());
        Record.set_teamid(entry.teamid());
    }

    PlayerId Id() const { return Entry.id(); }
    int Team() const { return Entry.teamid(); }
    bool IsAfloat() const { return HP > 0; }
    CaptainSkill Skill() const { return static_cast<CaptainSkill>(Entry.captaincfgid()); }

    bool HasHomingSkill() const {
        return Skill() == CaptainSkill::Freeze || Skill() == CaptainSkill::Slow || Skill() == CaptainSkill::Seal;
    }

    /// The mines' captain holds several; every other captain one.
    int MostSkillCharges() const {
        return Skill() == CaptainSkill::Mines ? std::max(1, RoundToInt(Stats.CaptainValues().Param3)) : 1;
    }

    /// Where the ship was last reported, if it has been.
    Vec2 Position() const { return Pose ? Vec2(Pose->posx(), Pose->posz()) : Vec2(0); }

    bool IsWithin(const Vec2& point, float radius) const {
        return IsAfloat() && Pose && Distance(Position(), point) <= radius;
    }

    double ItemEnd(ItemKind kind) const { return Until.Items.contains(kind) ? Until.Items.at(kind) : LongAgo; }

    Msg::PVPPlayer Entry;
    ShipStats Stats;
    int HP = 0;
    /// Of the damage that its weapons would do in a player's hands.
    float WeaponPercent = 100;
    std::optional<Msg::SyncTrans> Pose;
    int TorpedoIdBase = 0;

    Effects Until;
    double SkillReadyAt = LongAgo;
    /// The captain's skill as the server counts it: the charges in hand, and when the next one comes back.
    int SkillCharges = 0;
    double NextChargeAt = LongAgo;
    double RespawnAt = LongAgo;
    double DisturbedAt = LongAgo;
    int HealingPerSecond = 0;
    float BlessingPercent = 0;

    // Every client reports a ram and a homing skill. The first report spends the dash or the cast.
    bool RamUnspent = false;
    bool CastUnspent = false;
    /// A mine may be laid once for each use of the mines' skill.
    bool MineUnspent = false;
    /// The team mates that the nova of the last use may still heal: it heals each once.
    std::set<PlayerId> NovaUnreached;

    float NextSalvoBonus = 0;
    float SalvoBonus = 0;
    std::int64_t LastSalvo = 0;

    Msg::BattleRecord Record;
    float ObjectivePoints = 0;
};

} // namespace Server
