#pragma once

#include <functional>

#include "rules/ShipStats.h"

/// The damage that a shot carries when it leaves a ship. HitResolution.h says what it does when it lands.
namespace Rules {

/// Draws a whole number from 0 up to, but not including, the bound.
using Dice = std::function<int(int bound)>;

struct Shot {
    int Damage = 0;
    bool Critical = false;
};

/// The share of full damage that the best and the worst aim give at a distance.
struct AimRange {
    float Best = 1;
    float Worst = 1;
};

/// For the player's aim marker; the escort mode has constants of its own.
AimRange AimAt(const ShipStats& attacker, float distance, bool escortMode);

/// The share of full damage that a bot's salvo carries. Focus runs from 0 to 1.
float BotAim(const ShipStats& attacker, float distance, float focus);

// Against the boss these are the whole story: nothing falls off with distance and nothing is critical.
// The sub weapon's counterpart is ShipStats::SubGunDamage.
int PlainShellDamage(const ShipStats& attacker);
int PlainRamDamage(const ShipStats& attacker);

/// What each shell of a volley carries at a distance, before its critical roll.
int VolleyDamage(const ShipStats& attacker, int attackerHP, const ShipStats& target, float distance);

Shot RollShell(const ShipStats& attacker, int attackerHP, int volleyDamage, const Dice& dice);

/// One torpedo, bolt or flame burst, whichever the ship carries.
Shot RollSub(const ShipStats& attacker, int attackerHP, const Dice& dice);

Shot RollRam(const ShipStats& attacker, int attackerHP, const Dice& dice);

/// What a critical hit multiplies its damage by; a flame burst has a rule of its own.
float CritFactor(const ShipStats& attacker);

int WreckBlastDamage(const ShipStats& wreck);

/// A hit of the caster's captain skill; 0 for a skill that does no harm. `reach` matters to the shark alone: it is the
/// share of its range, from 0 to 1, that it has swum.
int CaptainSkillDamage(const ShipStats& caster, const ShipStats& target, float reach = 0);

} // namespace Rules
