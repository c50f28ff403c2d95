/*
 * Settles what the clients' votes do to hit points. A vote is dropped unless `DuelOf` finds a
 * valid pair; then the damage is rolled, `Strike` adjusts and applies it, and `Announce` tells the
 * clients and sinks the target if nothing is left. A captain's skill goes by `Modified` and
 * `Wound` directly, without the rules of a weapon's hit. The wound must come before the
 * announcement, which reads the target's remaining hit points. `Step` runs beside this and brings
 * back sunk ships, repairs floating ones and sends everyone's hit points once a second.
 */
#include "server/battle/Combat.h"

namespace Server {
namespace {

constexpr int RespawnSeconds = 6;
constexpr double QuietSecondsBeforeRepair = 5;

// 40 percent of 250 is 100. The product is taken in floating point, so that a large amount does
// not overflow an int on the way.
int Scaled(int amount, float percent) {
    return ToInt(static_cast<float>(amount) * percent / 100);
}

void AddHitPoints(Msg::PlayerHPs& list, const Fighter& ship) {
    Msg::CurHP& entry = *list.add_hps();
    entry.set_playerid(ship.Id());
    entry.set_hp(ship.HP);
}

/// Which weapon sank a ship, for the quests that count sinkings by weapon.
template <class Result>
void CountSinkingWeapon(Msg::BattleRecord& record) {
    // A wreck's blast and a captain's skill match no branch: such a sinking counts among the kills
    // in `Sink`, but for no weapon.
    if constexpr (std::is_same_v<Result, Msg::MainHit>) {
        record.set_mainhitkills(record.mainhitkills() + 1);
    } else if constexpr (std::is_same_v<Result, Msg::TorpedoHit>) {
        record.set_torpedokills(record.torpedokills() + 1);
    } else if constexpr (std::is_same_v<Result, Msg::SubHit>) {
        record.set_subhitkills(record.subhitkills() + 1);
    } else if constexpr (std::is_same_v<Result, Msg::SyncShotHit>) {
        record.set_shothitkills(record.shothitkills() + 1);
    } else if constexpr (std::is_same_v<Result, Msg::HornsHit>) {
        record.set_hornskills(record.hornskills() + 1);
    }
}

} // namespace

void Combat::OnVote(const Msg::MainHitVote& vote) {
    const auto duel = DuelOf(vote.playerid(), vote.targetid());
    if (!duel) {
        return;
    }
    const Fighter& attacker = duel->Attacker;
    // The distance is the client's claim, so it is held between 0 and the gun's range before the
    // damage is worked out from it.
    const auto distance = static_cast<float>(Clamp(vote.distance(), 0, attacker.Stats.MainGunRange()));
    int volley = Rules::VolleyDamage(attacker.Stats, attacker.HP, duel->Target.Stats, distance);
    if (vote.kuangbao() && attacker.Skill() == CaptainSkill::Rage) {
        volley += Scaled(volley, attacker.Stats.CaptainValues().Param2);
    }
    const Rules::Shot shot = Rules::RollShell(attacker.Stats, attacker.HP, volley, Dice());
    // The bonus belongs to the latest salvo alone. Shells of an earlier one, still in flight when
    // the ship fires again, get none.
    const float salvoBonus = vote.act() == attacker.LastSalvo ? attacker.SalvoBonus : 0;
    Announce(*duel, Strike(*duel, {HitKind::Shell, shot.Damage, shot.Critical, salvoBonus}), Msg::MainHit());
}

// The batch is only passed on to the clients, held within the ship's own count. If the attacker is
// unknown it stays unset, and `StrikeWithSub` then drops the vote.
void Combat::OnVote(const Msg::TorpedoHitVote& vote) {
    Msg::TorpedoHit result;
    if (const Fighter* attacker = field.Find(vote.playerid())) {
        result.set_batch(Clamp(vote.batch(), 0, attacker->Stats.Ship().sub_batch() - 1));
    }
    StrikeWithSub(vote, ShipType::Torpedo, result);
}

void Combat::OnVote(const Msg::SubHitVote& vote) {
    StrikeWithSub(vote, ShipType::Crossbow, Msg::SubHit());
}

void Combat::OnVote(const Msg::ShotHitVote& vote) {
    StrikeWithSub(vote, ShipType::Flame, Msg::SyncShotHit());
}

void Combat::OnVote(const Msg::HornsHitVote& vote) {
    const auto duel = DuelOf(vote.playerid(), vote.targetid());
    // A speed-up allows one ram. The duel is tested first, so that a vote that is dropped does not
    // use the ram up.
    if (duel && std::exchange(duel->Attacker.RamUnspent, false)) {
        const Rules::Shot shot = Rules::RollRam(duel->Attacker.Stats, duel->Attacker.HP, Dice());
        Announce(*duel, Strike(*duel, {HitKind::Ram, shot.Damage, shot.Critical}), Msg::HornsHit());
        // The dash ends only after the blow, because `Strike` still reads it for the hit's outcome
        // and for the bond that rewards a kill while dashing.
        duel->Attacker.Until.Dash = LongAgo;
    }
}

void Combat::OnVote(const Msg::FinalHitVote& vote) {
    const auto duel = DuelOf(vote.playerid(), vote.targetid());
    // This blast needs its attacker sunk. `DuelOf` asks only the target to be afloat, so other
    // weapons' hits may also arrive after their ship has gone down.
    if (duel && !duel->Attacker.IsAfloat() && duel->Attacker.Stats.Skill() == PassiveSkill::FinalBlast) {
        const int damage = Rules::WreckBlastDamage(duel->Attacker.Stats);
        Announce(*duel, Strike(*duel, {HitKind::WreckBlast, damage}), Msg::FinalHit());
    }
}

void Combat::OnVote(const Msg::CaptainHitVote& vote) {
    Fighter* caster = field.Find(vote.playerid());
    // A homing skill strikes once for each cast, and its vote spends the cast even if the duel is
    // then refused. Other skills are not limited here, so one cast may hit several ships.
    if (caster == nullptr || (caster->HasHomingSkill() && !std::exchange(caster->CastUnspent, false))) {
        return;
    }
    const auto duel = DuelOf(vote.playerid(), vote.targetid());
    const auto captain = field.Data.Find<Config::captains>(caster->Entry.captaincfgid());
    if (!duel || !captain) {
        return;
    }
    // The share of the captain's range that the vote claims, from 0 to 1: a distance of 30 with a
    // range of 120 gives 0.25.
    const float reach = Clamp01(SafeDivide(vote.dis(), static_cast<float>(captain->range())));
    const int damage = Modified(*duel, Rules::CaptainSkillDamage(caster->Stats, duel->Target.Stats, reach));
    Msg::CaptainHit result;
    // Comes before `Announce`, whose call of `Sink` clears the effects: a target that this hit
    // sinks does not come back frozen or sealed.
    Afflict(*duel, result);
    Wound(*duel, damage, caster->HP);
    // `Announce` overwrites `activeskill` with the blow's flag, so the value that `Afflict` set is
    // handed over in the blow or it would be lost.
    Announce(*duel, {.Damage = damage, .BondActs = result.activeskill()}, result);
}

// Refuses votes during the countdown, when `Now` is negative, and those for unknown ships, for
// ships of one team, which includes a ship hitting itself, and for a target that is sunk or
// invincible.
std::optional<Combat::Duel> Combat::DuelOf(PlayerId attackerId, PlayerId targetId) const {
    Fighter* attacker = field.Find(attackerId);
    Fighter* target = field.Find(targetId);
    if (field.Now < 0 || attacker == nullptr || target == nullptr || attacker->Team() == target->Team() ||
        !target->IsAfloat() || field.Lasts(target->Until.Invincible)) {
        return std::nullopt;
    }
    return Duel{*attacker, *target};
}

template <class Result, class Vote>
void Combat::StrikeWithSub(const Vote& vote, ShipType weapon, Result result) {
    const auto duel = DuelOf(vote.playerid(), vote.targetid());
    // The vote's kind must fit the attacker's ship type, so a ship cannot score with a weapon it
    // does not carry.
    if (duel && duel->Attacker.Stats.Type() == weapon) {
        const Rules::Shot shot = Rules::RollSub(duel->Attacker.Stats, duel->Attacker.HP, Dice());
        Announce(*duel, Strike(*duel, {HitKind::Sub, shot.Damage, shot.Critical}), result);
    }
}

template <class Result>
void Combat::Announce(const Duel& duel, const Blow& blow, Result result) {
    // The blow has been applied already, so a target that is not afloat here was sunk by it:
    // `DuelOf` let it through only while it floated.
    const bool sunk = !duel.Target.IsAfloat();
    result.set_playerid(duel.Attacker.Id());
    result.set_targetid(duel.Target.Id());
    result.set_damage(blow.Damage);
    result.set_curhp(duel.Target.HP);
    result.set_killed(sunk);
    result.set_reborth(sunk ? RespawnSeconds : 0);
    // Not every result message has these two fields; the checks leave them out where they are
    // missing.
    if constexpr (requires { result.iscrit(); }) {
        result.set_iscrit(blow.Critical);
    }
    if constexpr (requires { result.activeskill(); }) {
        result.set_activeskill(blow.BondActs);
    }
    // Sent before `Sink`, so that the clients learn of the hit before anything that `onSunk` may
    // send about its consequences.
    field.Broadcast(result);
    if (sunk) {
        CountSinkingWeapon<Result>(duel.Attacker.Record);
        Sink(duel);
    }
}

Combat::Blow Combat::Strike(const Duel& duel, Rules::Hit hit) {
    Fighter& attacker = duel.Attacker;
    // The weapon percentage comes first and the items and shields work on what it leaves: 1000 at
    // 60 percent is 600, and an item that adds 50 percent makes it 900.
    hit.Damage = Modified(duel, Scaled(hit.Damage, attacker.WeaponPercent));
    const Rules::HitOutcome outcome = Rules::ResolveHit(hit, CombatantOf(attacker), CombatantOf(duel.Target), Dice());
    if (outcome.OpensGuardWindow) {
        duel.Target.Until.GuardWindow = field.Now + Rules::GuardWindowSeconds;
    }
    // Several hits before the next salvo keep the largest bonus; they do not add up. Firing the
    // main guns takes it and resets it.
    attacker.NextSalvoBonus = std::max(attacker.NextSalvoBonus, outcome.NextSalvoBonus);
    Wound(duel, outcome.Damage, outcome.AttackerHP);

    // Cool-downs are the clients' to keep; this flag has them cut the ones that the attacker's bond cuts.
    const BondSkill bond = attacker.Stats.Bond();
    // Must follow `Wound`, since it asks whether this very blow sank the target.
    const bool dashKill = bond == BondSkill::DashFury && !duel.Target.IsAfloat() && field.Lasts(attacker.Until.Dash);
    const bool bondActs = outcome.BondTriggered || dashKill || (bond == BondSkill::CritDrain && hit.Critical);
    return {outcome.Damage, hit.Critical, bondActs};
}

/// What items and captains, which chapters lack, do to a hit.
int Combat::Modified(const Duel& duel, int damage) const {
    // Each step takes its percentage of what the one before left. With a shield of 30 and a
    // blessing of 50, 1000 becomes 700 and then 350, not 200. The floor of 0 keeps a reduction
    // above 100 percent from healing the target.
    const Fighter& target = duel.Target;
    if (field.Lasts(duel.Attacker.ItemEnd(ItemKind::Damage))) {
        const auto item = field.Data.At<Config::battle_item>(static_cast<int>(ItemKind::Damage));
        damage += Scaled(damage, static_cast<float>(item->param()));
    }
    if (field.Lasts(target.Until.CounterShield)) {
        damage -= Scaled(damage, target.Stats.CaptainValues().Param1);
    }
    if (field.Lasts(target.Until.Blessed)) {
        damage -= Scaled(damage, target.BlessingPercent);
    }
    return std::max(damage, 0);
}

void Combat::Wound(const Duel& duel, int damage, int attackerHP) {
    auto& [attacker, target] = duel;
    // Only what the target still had counts, in its hit points and in both records: a blow of 900
    // on a ship with 250 left scores 250.
    const int taken = std::min(damage, target.HP);
    target.HP -= taken;
    target.DisturbedAt = field.Now;
    attacker.Record.set_dps(attacker.Record.dps() + taken);
    target.Record.set_bedamage(target.Record.bedamage() + taken);

    // The shield returns a share of the whole blow, not of what was taken, and nothing to an
    // invincible attacker. At 20 percent, a blow of 900 costs the attacker 180.
    if (field.Lasts(target.Until.CounterShield) && !field.Lasts(attacker.Until.Invincible)) {
        attackerHP -= Scaled(damage, target.Stats.CaptainValues().Param2);
    }
    // A sunk attacker is left alone, or the minimum of 1 would bring it back to life when its last
    // shots hit.
    if (attacker.IsAfloat()) {
        // What a shield returns never sinks: no hit result could name the weapon.
        SetHitPoints(attacker, std::max(attackerHP, 1));
    }
}

void Combat::Afflict(const Duel& duel, Msg::CaptainHit& result) const {
    const CaptainSkill skill = duel.Attacker.Skill();
    Fighter::Effects& until = duel.Target.Until;
    if (!duel.Attacker.HasHomingSkill()) {
        return;
    }
    if (field.Lasts(until.Blessed)) {
        // On a skill's hit this flag tells the clients to leave its effect out.
        result.set_activeskill(true);
        return;
    }
    result.set_effectdur(duel.Attacker.Stats.CaptainValues().Param1);
    if (skill == CaptainSkill::Freeze) {
        // Uses the duration as the message holds it, so that the server's effect lasts as long as
        // the one the clients are told of.
        until.Frozen = field.Now + result.effectdur();
    } else if (skill == CaptainSkill::Seal) {
        until.Sealed = field.Now + result.effectdur();
    }
}

void Combat::Sink(const Duel& duel) {
    auto& [attacker, target] = duel;
    attacker.Record.set_kills(attacker.Record.kills() + 1);
    target.Record.set_bekills(target.Record.bekills() + 1);
    // Every timed effect ends with the ship. The respawn time is kept outside `Until` and is set
    // afterwards, and `onSunk` runs last, when the records and that time are complete.
    target.Until = {};
    target.RamUnspent = false;
    target.RespawnAt = field.Now + RespawnSeconds;
    onSunk(target);
}

void Combat::Heal(Fighter& ship, float percent) {
    // Healing does not raise a wreck; only `Respawn` does.
    if (ship.IsAfloat()) {
        SetHitPoints(ship, ship.HP + Scaled(ship.Stats.MaxHP(), percent));
    }
}

void Combat::Step() {
    // True in one step of ten. A respawn is checked in each step, while repairs and the full list
    // wait for the whole second.
    const bool wholeSecond = field.Every(1);
    for (Fighter& ship : field.Fighters) {
        if (!ship.IsAfloat() && !field.Lasts(ship.RespawnAt)) {
            Respawn(ship);
        } else if (ship.IsAfloat() && wholeSecond) {
            Mend(ship);
        }
    }
    if (wholeSecond) {
        field.Broadcast(AllHitPoints());
    }
}

void Combat::Respawn(Fighter& ship) {
    // Written directly, without a `PlayerHPs` message: the `Reborth` message tells the clients
    // instead. The pose from before the sinking is dropped, and `DuelOf` refuses hits until the
    // invincibility runs out.
    ship.HP = ship.Stats.MaxHP();
    ship.Pose.reset();
    ship.Until.Invincible = field.Now + ship.Stats.Constants().rebirth_invincible_dur();
    Msg::Reborth message;
    message.set_playerid(ship.Id());
    field.Broadcast(message);
}

void Combat::Mend(Fighter& ship) const {
    if (field.Lasts(ship.Until.Frozen) || field.Lasts(ship.Until.Sealed)) {
        // Being frozen or sealed counts as a disturbance, so the ship's own repair starts no
        // sooner than five seconds after the effect. Healing by a captain goes on meanwhile.
        ship.DisturbedAt = field.Now;
    }
    int gain = field.Lasts(ship.Until.Healing) ? ship.HealingPerSecond : 0;
    if (field.Now - ship.DisturbedAt >= QuietSecondsBeforeRepair) {
        gain += ship.Stats.RepairPerSecond(ship.HP);
    }
    // Sends nothing itself: `Step` broadcasts all hit points right after the ships are mended.
    ship.HP = std::min(ship.HP + gain, ship.Stats.MaxHP());
}

void Combat::SetHitPoints(Fighter& ship, int hp) {
    hp = std::min(hp, ship.Stats.MaxHP());
    // Compares the old value with the capped one, so healing a ship that is already full sends no
    // message.
    if (std::exchange(ship.HP, hp) != hp) {
        Msg::PlayerHPs change;
        AddHitPoints(change, ship);
        field.Broadcast(change);
    }
}

Msg::PlayerHPs Combat::AllHitPoints() const {
    Msg::PlayerHPs list;
    for (const Fighter& ship : field.Fighters) {
        AddHitPoints(list, ship);
    }
    return list;
}

Rules::Combatant Combat::CombatantOf(const Fighter& ship) const {
    return {.Stats = ship.Stats,
            .HP = ship.HP,
            .Dashing = field.Lasts(ship.Until.Dash),
            .SkillRecharging = field.Lasts(ship.SkillReadyAt),
            .GuardWindowOpen = field.Lasts(ship.Until.GuardWindow)};
}

Rules::Dice Combat::Dice() const {
    // Holds the generator by reference, so that each roll moves the battle's own sequence on. A
    // copy would repeat the same rolls. The dice must not outlive the battlefield.
    return [&random = field.Random](int bound) { return random.Range(0, bound); };
}

} // namespace Server
