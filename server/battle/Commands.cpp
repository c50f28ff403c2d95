/*
 * Carries out what players do other than hit: firing, speeding up, casting skills and laying
 * mines. Each `Run` updates the ship's state and passes the command on to the clients, and
 * `OnReport` applies what a client says a skill or mine has done. The two are tied by marks such
 * as `CastUnspent`, `MineUnspent` and `NovaUnreached`: a cast sets them and a report or a hit vote
 * spends them, so that one cast cannot pay twice. `Step` sets off the mines whose time is up.
 */
#include "server/battle/Commands.h"

#include "rules/FlameSalvo.h"
#include "server/links/Pings.h"

namespace Server {
namespace {

/// More guns or shells than any ship has.
constexpr int MaxPerSalvo = 16;

/// Seconds by which a client may send the next use of a skill before the server's clock has it back: each client
/// starts its recharge from the relayed copy, whose age it only estimates.
constexpr double RechargeSlack = 1;

} // namespace

template <class Command>
void Commands::Relay(Command& command) {
    command.set_sendtime(WireTime());
    field.Broadcast(command);
}

// A shot puts off the ship's own repair and ends its invisibility.
void Commands::NoteShot(Fighter& ship) const {
    ship.DisturbedAt = field.Now;
    ship.Until.Invisible = LongAgo;
}

void Commands::Run(Fighter&, const Msg::SyncLock& command) {
    field.Broadcast(command);
}

void Commands::Run(Fighter&, const Msg::CaptainLock& command) {
    field.Broadcast(command);
}

void Commands::Run(Fighter& ship, Msg::SyncMainFire command) {
    if (command.gunidx_size() > MaxPerSalvo) {
        throw BadInput("a salvo of too many guns");
    }
    NoteShot(ship);
    // The number goes out as `act`, and a hit vote that carries it back is matched with
    // `LastSalvo`. The bonus earned by earlier hits moves to this salvo, and hits from now on earn
    // for the next.
    ship.LastSalvo = ++lastSalvo;
    ship.SalvoBonus = std::exchange(ship.NextSalvoBonus, 0);
    command.set_act(ship.LastSalvo);
    Relay(command);
}

void Commands::Run(Fighter& ship, Msg::SyncSubFire command) {
    NoteShot(ship);
    Relay(command);
}

void Commands::Run(Fighter& ship, Msg::SyncTorpedoFire command) {
    NoteShot(ship);
    // Added as doubles, because the client's number may be so large that an int sum would
    // overflow.
    ship.TorpedoIdBase = ToInt(static_cast<double>(command.torpedoidb()) + ship.Stats.Ship().sub_cnt());
    Relay(command);
}

void Commands::Run(Fighter& ship, Msg::SyncShotFire command) {
    // Without an aim there is nothing to fire at; like any other message that does nothing, it costs no link.
    if (command.targetx_size() == 0 || command.targety_size() == 0) {
        return;
    }
    // A ship without a flame gun has no salvo for the others to replay.
    if (ship.Stats.Type() != ShipType::Flame) {
        return;
    }
    NoteShot(ship);
    // The client names only its aim; where the shells fall is the server's to draw, so that no client lays them.
    const Vec3 aim(command.targetx(0), 0, command.targety(0));
    const int shells = std::min(Rules::FlameShellCount(ship.Stats.Ship()), MaxPerSalvo);
    // The aim has been read by now. Without clearing it, it would stay in the lists as an extra
    // point before the drawn ones.
    command.clear_targetx();
    command.clear_targety();
    for (const Vec3& point : Rules::FlameSalvoPoints(aim, shells, combat.Dice())) {
        command.add_targetx(point.x);
        command.add_targety(point.z);
    }
    command.set_beginindex(nextShell);
    salvos[nextShell] = {.Ship = ship.Id(), .Shells = shells};
    // Moves on by the most a salvo can have, whatever this one has, so that the number ranges
    // never overlap: a salvo of 5 that begins at 32 owns 32 to 36, and the next begins at 48.
    nextShell += MaxPerSalvo;
    Relay(command);
}

void Commands::Run(Fighter& ship, Msg::SyncSpeedUp command) {
    ship.Until.Dash = field.Now + ship.Stats.SpeedUpDuration();
    ship.RamUnspent = true;
    // With `RunningRepair` the last disturbance is set far back, so that repair starts at the next
    // whole second. Any other ship has to wait out the quiet time again.
    ship.DisturbedAt = ship.Stats.Skill() == PassiveSkill::RunningRepair ? LongAgo : field.Now;
    Relay(command);
}

double Commands::ShortestRecharge(const Fighter& ship, const Config::captains::Record& captain) const {
    // A newcomer's client gives every captain the short recharge, and a drill cuts it further.
    const double usual = Entry(captain.cd(), ship.Entry.captainlv());
    const double newcomers = field.Data.Settings<Config::game_config>()->new_skill_cd();
    const float cut = ship.Stats.Skill() == PassiveSkill::Drill ? ship.Stats.SkillValues().Param1 / 100 : 0;
    // With a usual recharge of 30, a newcomers' one of 20 and a cut of 10 percent, this gives 20 *
    // 0.9 - 1 = 17 seconds.
    return std::min(usual, newcomers) * (1 - cut) - RechargeSlack;
}

bool Commands::TakeCharge(Fighter& ship, const Config::captains::Record& captain) const {
    if (field.Lasts(ship.Until.Sealed) || field.Lasts(ship.Until.Frozen)) {
        return false;
    }
    const double recharge = ShortestRecharge(ship, captain);
    // Charges are counted only when a cast is tried, so the loop catches up on the time since.
    // With a recharge of 17, a next charge due at 40 and the clock at 60, it adds those of 40 and
    // 57 and leaves the next due at 74, if the ship may hold two.
    while (ship.SkillCharges < ship.MostSkillCharges() && field.Now >= ship.NextChargeAt) {
        ++ship.SkillCharges;
        ship.NextChargeAt += recharge;
    }
    if (ship.SkillCharges == 0) {
        return false;
    }
    // As on the clients, a use starts the recharge again.
    --ship.SkillCharges;
    ship.NextChargeAt = field.Now + recharge;
    return true;
}

void Commands::Run(Fighter& ship, Msg::CaptainFire command) {
    const auto captain = field.Data.Find<Config::captains>(ship.Entry.captaincfgid());
    if (!captain || !TakeCharge(ship, *captain)) {
        return;
    }
    // This is the full recharge, without the allowances of `ShortestRecharge`: it tells the hit
    // rules whether the skill is recharging and does not decide whether a cast is allowed.
    ship.SkillReadyAt = field.Now + Entry(captain->cd(), ship.Entry.captainlv());
    ship.CastUnspent = true;
    // A new cast replaces the marks of the last one, so unused mines or heals do not pile up. Nova
    // starts with the whole team, the caster included, and each ship is struck off when it is
    // healed.
    ship.MineUnspent = ship.Skill() == CaptainSkill::Mines;
    ship.NovaUnreached = ship.Skill() == CaptainSkill::Nova ? field.ShipsOf(ship.Team()) : std::set<PlayerId>();
    if (ship.Skill() == CaptainSkill::Invisibility) {
        ship.Until.Invisible = field.Now + ship.Stats.CaptainValues().Param1;
    } else if (ship.Skill() == CaptainSkill::CounterShield) {
        ship.Until.CounterShield = field.Now + ship.Stats.CaptainValues().Param3;
    }
    Relay(command);
}

void Commands::Run(Fighter& ship, Msg::PutMine command) {
    if (std::exchange(ship.MineUnspent, false)) {
        command.set_mineid(++lastMine);
        command.set_dur(ship.Stats.CaptainValues().Param1);
        mineEnds[lastMine] = field.Now + command.dur();
        Relay(command);
    }
}

PlayerId Commands::ShooterOf(int shell) const {
    // Finds the first salvo that begins after the shell and steps back to the one before. The
    // count is then checked, because the ranges have gaps: if 5 shells begin at 32, shell 35 has a
    // shooter and shell 40 gives 0.
    auto salvo = salvos.upper_bound(shell);
    if (salvo == salvos.begin()) {
        return 0;
    }
    --salvo;
    return shell < salvo->first + salvo->second.Shells ? salvo->second.Ship : 0;
}

Fighter* Commands::Benefactor(PlayerId casterId, PlayerId targetId, CaptainSkill skill) const {
    Fighter* caster = field.Find(casterId);
    const Fighter* target = field.Find(targetId);
    // The caster may be its own target, and need not be afloat unless it is.
    const bool helps = caster != nullptr && target != nullptr && caster->Skill() == skill && target->IsAfloat() &&
                       caster->Team() == target->Team();
    return helps ? caster : nullptr;
}

void Commands::OnReport(const Msg::SyncSkillTreatment& report) {
    Fighter* caster = Benefactor(report.sender(), report.target(), CaptainSkill::Heal);
    // The cast is spent only once the pair is known to be valid, so a report for a sunk or enemy
    // ship leaves it for another.
    if (caster == nullptr || !std::exchange(caster->CastUnspent, false)) {
        return;
    }
    const auto [seconds, atOnce, overTime] = caster->Stats.CaptainValues();
    Fighter& target = *field.Find(report.target());
    combat.Heal(target, SafeDivide(atOnce, seconds));
    target.Until.Healing = field.Now + seconds;
    // `Mend` pays this out each second. 30 percent over 10 seconds on a ship of 5000 gives 150 a
    // second.
    target.HealingPerSecond = ToInt(SafeDivide(overTime, seconds) * static_cast<float>(target.Stats.MaxHP()) / 100);
}

void Commands::OnReport(const Msg::SyncNovaTreatment& report) {
    Fighter* caster = Benefactor(report.sender(), report.target(), CaptainSkill::Nova);
    if (caster != nullptr && caster->NovaUnreached.erase(report.target()) > 0) {
        combat.Heal(*field.Find(report.target()), caster->Stats.CaptainValues().Param3);
        field.Broadcast(report);
    }
}

void Commands::OnReport(const Msg::SyncSkillBlessing& report) {
    // One that was aimed at an enemy falls on its caster.
    Msg::SyncSkillBlessing blessing = report;
    if (Benefactor(report.sender(), report.target(), CaptainSkill::Blessing) == nullptr) {
        blessing.set_target(report.sender());
    }
    // Asked again after the target may have changed. It is still null if the sender has no
    // blessing to give or is sunk itself, and then the cast is kept.
    Fighter* caster = Benefactor(blessing.sender(), blessing.target(), CaptainSkill::Blessing);
    if (caster == nullptr || !std::exchange(caster->CastUnspent, false)) {
        return;
    }
    Fighter& target = *field.Find(blessing.target());
    target.Until.Blessed = field.Now + caster->Stats.CaptainValues().Param1;
    target.BlessingPercent = caster->Stats.CaptainValues().Param2;
    // A blessing also lifts a freeze or seal already at work; `Afflict` keeps new ones off while
    // it lasts.
    target.Until.Frozen = LongAgo;
    target.Until.Sealed = LongAgo;
    field.Broadcast(blessing);
}

void Commands::OnReport(const Msg::MineBomb& report) {
    // Erasing the mine is what claims it: the first report sets it off, and later ones for the
    // same mine find nothing and are dropped.
    if (mineEnds.erase(report.mineid()) > 0) {
        field.Broadcast(report);
    }
}

void Commands::Step() {
    // Walks over a copy, because `OnReport` erases from `mineEnds` and would break the loop over
    // the map itself.
    for (const auto& [id, until] : std::map(mineEnds)) {
        if (!field.Lasts(until)) {
            Msg::MineBomb bomb;
            bomb.set_mineid(id);
            OnReport(bomb);
        }
    }
}

} // namespace Server
