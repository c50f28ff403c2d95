/*
 * Gives tutorials and early battles their own ship values, and settles tutorial hits on the
 * client. `Override` fills a ship's hit points and reloads, and the speed and torpedo queries
 * answer from the guide's current step. A hit function picks the damage, announces it, may advance
 * the guide and lowers the hit points last, because the announcement and the kill test compare the
 * damage with the hit points before the hit. The damage can depend on the guide's step too, so it
 * is fixed before the guide moves.
 */
#include "battle/flow/GuideRules.h"

#include "battle/effects/BattleFx.h"
#include "battle/flow/BattleGuide.h"
#include "battle/flow/PVPMgr.h"
#include "data/GameData.h"

namespace {

using enum BattleGuide::Kind;

constexpr int TargetShipHP = 3000;
constexpr int64_t FirstBattleTargetId = 12;
constexpr int FlameBurstsToSink = 5;

// An empty result keeps the table's value. The own ship returns before `MyShipControl` is read, so
// it can be asked about before that is set; in the flame training the other ships need it in
// place.
std::optional<int> MaxHPOf(const ShipControl& ship) {
    if (!Battle::IsTutorial() || ship.Id() == GameData::MyPlayerInfo->id) {
        return std::nullopt;
    }
    if (GameData::GuideBattleMode == TrainingKind::Flame) {
        // If the own ship's Sub base is 400, another ship gets 5 * 400 = 2000 hit points.
        return FlameBurstsToSink * PVPMgr::Ins->MyShipControl->Stats().Base(ShipPart::Sub);
    }
    // In a class training every other ship is a target; otherwise only the ship with id 12 is.
    const bool isTarget = GameData::GuideBattleMode > 0 || ship.Id() == FirstBattleTargetId;
    return isTarget ? std::optional(TargetShipHP) : std::nullopt;
}

std::optional<float> OwnMainCooldown(const Config::game_config::Record& constants) {
    // This comes before the tutorial check, so a player with few fights gets the training reload
    // in other battles too: with an unlock at 3, `fightTimes` of 0, 1 and 2 have it.
    if (GameData::IsTraning || GameData::MyPlayerInfo->fightTimes < constants.self_subgun_unlock()) {
        return constants.training_main_cd();
    }
    if (Battle::IsTutorial()) {
        return BattleGuide::Runs(NewPlayer) ? 1 : 5;
    }
    return std::nullopt;
}

std::optional<float> OwnSubCooldown(const Config::game_config::Record& constants) {
    if (GameData::IsTraning) {
        return constants.training_torpedo_cd();
    }
    if (!Battle::IsTutorial() || !BattleGuide::Current) {
        return std::nullopt;
    }
    if (BattleGuide::Runs(FirstBattle)) {
        return BattleGuide::IsAt(FirstBattle, GuideStep::UseTorpedo2) ? 2 : 5;
    }
    // Only the new player's lesson and the class training get this far, with 1 and 3.
    return BattleGuide::Runs(NewPlayer) ? 1 : 3;
}

/// The player takes a part of the damage, and none if that would sink him.
int Spared(const ShipControl& player, int damage, int divisor) {
    // The division drops the remainder and the comparison is strict: 100 damage with divisor 4
    // costs 25, but a player at 25 hit points loses nothing.
    return damage / divisor < player.CurHP() ? damage / divisor : 0;
}

// Has to be asked before `Deal`. A ship that is already down cannot sink again, so it gives no
// second kill.
bool Sinks(const ShipControl& target, int damage) {
    return damage >= target.CurHP() && !target.Die;
}

/// Shows a hit before it takes effect.
void Announce(Weapon weapon, const ShipControl& attacker, const ShipControl& target, int damage) {
    if (attacker.IsOwn()) {
        BattleFx::ShowOwnHit(weapon, target.Id(), damage, false, damage >= target.CurHP());
    }
    if (Sinks(target, damage)) {
        BattleDisplay::Current().AddKill(weapon, attacker.Id(), target.Id());
    }
}

void Deal(ShipControl& target, int damage) {
    target.SetCurHP(std::max(0, target.CurHP() - damage));
}

// `Current` is used unchecked, so the condition must be false without a guide, as those built on
// `Runs` and `IsAt` are.
void AdvanceIf(bool condition) {
    if (condition) {
        BattleGuide::Current->NextStep();
    }
}

// The step alone is not enough for the callers: the row after it tells whether the salvo must sink
// its target or just land.
bool IsSecondSalvoFollowedBy(int step) {
    return BattleGuide::IsAt(NewPlayer, GuideStep::NewFire2) && BattleGuide::Current->UpcomingStep() == step;
}

int ShellDamage(const ShipControl& attacker, const ShipControl& target) {
    const int damage = attacker.Stats().Base(ShipPart::Cannon);
    if (target.IsOwn()) {
        return Spared(target, damage, 4);
    }
    if (BattleGuide::IsAt(NewPlayer, GuideStep::NewFire1) || IsSecondSalvoFollowedBy(GuideStep::NewYuLei2Complete)) {
        return target.CurHP();
    }
    // Late in the lesson shells do half damage until the target is below a tenth of its hit
    // points, then finish it: with a maximum of 3000, a target at 300 still takes the half, and
    // one at 299 sinks.
    if (BattleGuide::IsPast(NewPlayer, GuideStep::NewShieldTalk)) {
        return target.CurHP() < target.MaxHP() / 10 ? target.CurHP() : damage / 2;
    }
    return damage;
}

// Shortens one reload only, the first in the map's order that is still running. The binding is a
// reference, so the stored timer itself changes.
void CutFirstRunningReload(ShipControl& ship, float seconds) {
    for (auto& [index, reload] : ship.Guns.CurMainCDs) {
        if (reload > 0) {
            CountDown(reload, seconds);
            return;
        }
    }
}

} // namespace

// All three values are written on each call, so an empty one clears what was there before.
void GuideRules::Override(const ShipControl& ship, BattleModifiers& modifiers) {
    modifiers.MaxHP = MaxHPOf(ship);
    modifiers.MainCooldown = ship.IsOwn() ? OwnMainCooldown(*ship.GameConfigRd) : std::nullopt;
    modifiers.SubCooldown = ship.IsOwn() ? OwnSubCooldown(*ship.GameConfigRd) : std::nullopt;
}

float GuideRules::SpeedUpCd(float usual) {
    // The first battle is not among these lessons and keeps the usual cooldown.
    const bool isLesson = BattleGuide::Runs(ClassTraining) || BattleGuide::Runs(NewPlayer);
    return Battle::IsTutorial() && isLesson ? 5 : usual;
}

float GuideRules::SpeedFactor() {
    if (BattleGuide::IsAt(FirstBattle, GuideStep::UseAnchor)) {
        return 0.3f;
    }
    return BattleGuide::IsAt(NewPlayer, GuideStep::NewRotateShip) ? 0.1f : 1;
}

// Rests on the guide's step alone, so the hold ends by itself when the guide moves on.
bool GuideRules::HoldsTorpedoes() {
    return BattleGuide::IsAt(FirstBattle, GuideStep::UseSkill) ||
           BattleGuide::IsAt(NewPlayer, GuideStep::NewRecieveCaptain) ||
           BattleGuide::IsAt(NewPlayer, GuideStep::NewUseShield);
}

bool GuideRules::RemovesTorpedoes() {
    return BattleGuide::IsAt(FirstBattle, GuideStep::ToKill1Prompt) ||
           BattleGuide::IsAt(FirstBattle, GuideStep::FoundShip) ||
           BattleGuide::IsAt(NewPlayer, GuideStep::NewUseShieldComplete);
}

void GuideRules::ShellHit(ShipControl& attacker, ShipControl& target) {
    target.Status.QuietDur = 0;
    const int damage = ShellDamage(attacker, target);
    Announce(Weapon::MainGun, attacker, target, damage);
    // The player's shell advances the guide by landing, another ship's by landing at GoodKill. A
    // shell that also sinks its target can move the guide again below.
    AdvanceIf(attacker.IsOwn() ? IsSecondSalvoFollowedBy(GuideStep::NewFire2Complete)
                               : BattleGuide::IsAt(FirstBattle, GuideStep::GoodKill));
    if (Sinks(target, damage)) {
        if (attacker.Stats().Skill() == PassiveSkill::MainKillReload) {
            CutFirstRunningReload(attacker, attacker.SkillRd->param1());
        }
        AdvanceIf(BattleGuide::Runs(FirstBattle) || BattleGuide::Runs(NewPlayer));
    }
    Deal(target, damage);
}

void GuideRules::TorpedoHit(ShipControl& attacker, ShipControl& target, int batch) {
    target.Status.QuietDur = 0;
    const bool isFatal = BattleGuide::IsAt(FirstBattle, GuideStep::UseTorpedo) ||
                         BattleGuide::IsPast(NewPlayer, GuideStep::NewFire2Complete);
    // A fatal hit on the own ship is still halved below: at 3000 hit points it costs 1500.
    int damage = isFatal ? std::max(0, target.CurHP()) : attacker.Stats().Base(ShipPart::Sub);
    if (target.IsOwn()) {
        damage = Spared(target, damage, 2);
    }
    Announce(Weapon::Torpedo1, attacker, target, damage);
    if (Sinks(target, damage)) {
        AdvanceIf(BattleGuide::Runs(FirstBattle) && !BattleGuide::IsAt(FirstBattle, GuideStep::WaitUseTorpedo2));
        if (attacker.Stats().Skill() == PassiveSkill::SubKillReload) {
            attacker.Torpedoes.CutReload(batch, attacker.SkillRd->param1());
        }
    }
    target.BeShoot();
    Deal(target, damage);
    // A sinking at this step has already advanced the guide above, so unless the next row repeats
    // the step, this serves hits that sank nothing.
    AdvanceIf(BattleGuide::IsAt(FirstBattle, GuideStep::UseTorpedo));
}

void GuideRules::BoltHit(ShipControl& attacker, ShipControl& target) {
    attacker.Status.QuietDur = 0;
    const int damage = attacker.Stats().Base(ShipPart::Sub);
    Announce(Weapon::Crossbow, attacker, target, damage);
    Deal(target, damage);
}

void GuideRules::RamHit(ShipControl& attacker, ShipControl& target) {
    int damage = attacker.Stats().Base(ShipPart::Ram);
    // In a class training one ram takes all that the target has left, whatever the ship's base
    // damage.
    if (GameData::GuideBattleMode > 0) {
        damage = target.CurHP();
    } else if (target.IsOwn()) {
        damage = Spared(target, damage, 4);
    }
    Announce(Weapon::Ram, attacker, target, damage);
    // Tested ahead of `Deal`: against the lowered hit points a ram that left the target afloat
    // could pass for a kill, as 600 damage on 1000 leaves 400.
    AdvanceIf(Sinks(target, damage) && BattleGuide::Runs(FirstBattle));
    Deal(target, damage);
}

void GuideRules::BlastHit(ShipControl& attacker, ShipControl& target) {
    attacker.Status.QuietDur = 0;
    // Passing all the remaining hit points makes `Announce` treat the blast as a sinking, so they
    // must not be cleared first.
    Announce(Weapon::Flame, attacker, target, target.CurHP());
    target.SetCurHP(0);
}
