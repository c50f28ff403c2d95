#pragma once

#include "rules/Damage.h"

/// What a shot does when it lands: buffs, bond skills and passive skills of both ships, and the rewards of a kill.
namespace Rules {

/// For how long a hit opens the window of BondSkill::LowWindow.
constexpr float GuardWindowSeconds = 3;

/// A ship at the moment of a hit. It is afloat while it has hit points.
struct Combatant {
    const ShipStats& Stats;
    int HP = 0;
    bool Dashing = false;
    bool SkillRecharging = false;
    bool GuardWindowOpen = false;
};

struct Hit {
    HitKind Kind = HitKind::Shell;
    int Damage = 0;
    bool Critical = false;

    /// For a shell of the salvo that followed a kill: that kill's HitOutcome::NextSalvoBonus.
    float SalvoBonus = 0;
};

/// The caller applies all of this to the two ships.
struct HitOutcome {
    int Damage = 0;
    int AttackerHP = 0;

    /// 0 if the hit sank the target.
    int TargetHP = 0;
    bool OpensGuardWindow = false;

    /// The attacker's BondSkill::SubReload came up; its seconds are in SubReloadCut.
    bool BondTriggered = false;

    // Seconds off the attacker's running cool-downs.
    float MainReloadCut = 0;
    float SubReloadCut = 0;
    float DashCooldownCut = 0;

    /// The fraction that the attacker's next salvo deals on top.
    float NextSalvoBonus = 0;
};

/// The target must be afloat; the attacker may have sunk since it fired.
HitOutcome ResolveHit(const Hit& hit, const Combatant& attacker, const Combatant& target, const Dice& dice);

} // namespace Rules
