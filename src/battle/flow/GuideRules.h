#pragma once

class ShipControl;
struct BattleModifiers;

/// The values of `GameData::GuideBattleMode` above 0: the trainings of the ship classes.
namespace TrainingKind {
constexpr int Crossbow = 1;
constexpr int Ram = 2;
constexpr int Flame = 3;
} // namespace TrainingKind

/// How tutorials bend the battle. No server takes part in them, so hits deal their damage here, as the lesson needs it.
namespace GuideRules {

/// Puts the hit points and reloads of a tutorial or a training battle in place of the table's.
void Override(const ShipControl& ship, BattleModifiers& modifiers);

float SpeedUpCd(float usual);
float SpeedFactor();

constexpr float TorpedoSpeed = 60;
bool HoldsTorpedoes();
bool RemovesTorpedoes();

void ShellHit(ShipControl& attacker, ShipControl& target);
void TorpedoHit(ShipControl& attacker, ShipControl& target, int batch);
void BoltHit(ShipControl& attacker, ShipControl& target);
void RamHit(ShipControl& attacker, ShipControl& target);
void BlastHit(ShipControl& attacker, ShipControl& target);

} // namespace GuideRules
