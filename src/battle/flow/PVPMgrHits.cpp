/*
 * Applies the hits that the battle server has decided. `ReadHit` turns a message into a
 * `ServerHit` with both ships, or drops it, and `Apply` shows the hit, rewards a kill and takes
 * over the server's hit points, so no damage is worked out here. The handlers add what belongs to
 * their weapon, and those for torpedoes and captains do part of it before `Apply`. Rebirths come
 * by their own message or are inferred from a list of hit points, and both ways end in `Reborth`.
 */
#include "battle/captains/Captain.h"
#include "battle/effects/BattleFx.h"
#include "battle/flow/PVPMgr.h"
#include "battle/shields/ShipCounterShield.h"

namespace {

constexpr float NovaEffectTime = 1.5f;

// Nova's effect shows even on a warded or sunk target; the other skills need one that is neither.
// `Die` is read as it stood before this hit, since the caller runs `Apply` afterwards.
void ApplyCaptainEffect(const ShipControl& caster, ShipControl& target, bool isWarded, float seconds) {
    const auto skill = static_cast<CaptainSkill>(caster.Info()->CaptainCfgId);
    if (skill == CaptainSkill::Nova) {
        target.JustShowNovaDamageFx(NovaEffectTime);
    } else if (isWarded || target.Die) {
        return;
    } else if (skill == CaptainSkill::Seal) {
        target.BeSealed(seconds);
    } else if (skill == CaptainSkill::Slow) {
        target.BeSlowed(seconds);
    } else if (skill == CaptainSkill::Freeze) {
        target.BeFrozen(seconds);
        if (target.IsOwn()) {
            BattleDisplay::Current().ShowUnfreez(ToInt(seconds));
        }
    }
}

} // namespace

/// What all the server's hit results say.
struct PVPMgr::ServerHit {
    /// Shows the hit, rewards a kill and sets the target's hit points.
    void Apply(Weapon weapon, int torpedoBatch = 0) const;
    void RewardKill(Weapon weapon, int torpedoBatch) const;

    /// The shooter's bond skill is this one, and took part in the hit.
    bool Triggered(BondSkill bond) const { return ActiveSkill && Shooter->Stats().Bond() == bond; }

    // A shooter without a captain is passed over; otherwise the cooldown ends at once.
    void ReadyCaptain() const {
        if (Shooter->Cap) {
            Shooter->Cap->CurCD = 0;
        }
    }

    // A target that this hit sinks, or one without such a shield, shows no flash.
    void FlashCounterShield() const {
        if (!Killed && Target->scsd) {
            Target->scsd->BeShoot();
        }
    }

    // Neither ship is null in a hit that `ReadHit` returns, so the methods use both unchecked.
    Ref<ShipControl> Shooter;
    Ref<ShipControl> Target;
    int Damage = 0;
    // The target's hit points after the hit, as the server counts them.
    int CurHP = 0;
    bool Killed = false;
    /// Seconds until the sunk target comes back.
    int Reborth = 0;
    // This and the next flag stay false for messages that have no such field.
    bool IsCrit = false;
    bool ActiveSkill = false;
};

void PVPMgr::ServerHit::Apply(Weapon weapon, int torpedoBatch) const {
    // A captain's skill may hit without damage, and then there is no number to show.
    if (Shooter->IsOwn() && (weapon != Weapon::Captain || Damage > 0)) {
        BattleFx::ShowOwnHit(weapon, Target->Id(), Damage, IsCrit, Killed);
    }
    if (Killed) {
        if (Target->IsOwn()) {
            BattleDisplay::Current().ShowRebirth(Reborth);
        }
        BattleDisplay::Current().AddKill(weapon, Shooter->Id(), Target->Id());
        // A kill by the final blast is listed like the others but earns the shooter no reload.
        if (weapon != Weapon::FinalBlast) {
            RewardKill(weapon, torpedoBatch);
        }
    }
    // The total is set, not subtracted, so differences do not add up: a ship at 500 here that
    // takes 100 and is reported at 350 ends at 350, not 400.
    Target->SetCurHP(CurHP);
}

// The passive skill, the captain and the bond are tested apart, so one kill can earn a reward from
// each. Within the passive skills at most one branch applies, and the two reload skills also
// demand a kill with their own weapon.
void PVPMgr::ServerHit::RewardKill(Weapon weapon, int torpedoBatch) const {
    const PassiveSkill skill = Shooter->Stats().Skill();
    const SkillParams values = Shooter->Stats().SkillValues();
    const bool byTorpedo = weapon == Weapon::Torpedo1 || weapon == Weapon::Torpedo2;
    if (skill == PassiveSkill::MainKillReload && weapon == Weapon::MainGun) {
        Shooter->Guns.CutReloads(values.Param1);
    } else if (skill == PassiveSkill::SubKillReload && byTorpedo) {
        Shooter->Torpedoes.CutReload(torpedoBatch, values.Param1);
    } else if (skill == PassiveSkill::KillDash) {
        CountDown(Shooter->Dash.CurSpeedUpCd, values.Param1);
    } else if (skill == PassiveSkill::KillHealDash) {
        // This skill keeps its seconds in the second parameter, unlike the skills above: with
        // values 200 and 3, it is the 3 that counts here.
        CountDown(Shooter->Dash.CurSpeedUpCd, values.Param2);
    }
    if (weapon == Weapon::Captain && Shooter->Info()->CaptainCfgId == static_cast<int>(CaptainSkill::Slow)) {
        ReadyCaptain();
    }
    if (Triggered(BondSkill::DashFury)) {
        Shooter->ClearMainSubCd();
    }
}

template <class Message>
std::optional<PVPMgr::ServerHit> PVPMgr::ReadHit(const Message& message) const {
    // Both ids are looked up before either is tested, so a message with two unknown ships logs
    // both.
    ServerHit hit{.Shooter = NamedShip(message.playerid()),
                  .Target = NamedShip(message.targetid()),
                  .Damage = message.damage(),
                  .CurHP = message.curhp(),
                  .Killed = message.killed(),
                  .Reborth = message.reborth()};
    // Decided when the template is compiled, so one reader serves messages with and without the
    // field.
    if constexpr (requires { message.iscrit(); }) {
        hit.IsCrit = message.iscrit();
    }
    if constexpr (requires { message.activeskill(); }) {
        hit.ActiveSkill = message.activeskill();
    }
    return hit.Shooter && hit.Target ? std::optional(hit) : std::nullopt;
}

void PVPMgr::OnMsgMainHit(const Msg::MainHit& message) {
    if (const auto hit = ReadHit(message)) {
        hit->Apply(Weapon::MainGun);
    }
}

void PVPMgr::OnMsgHornsHit(const Msg::HornsHit& message) {
    if (const auto hit = ReadHit(message)) {
        hit->Apply(Weapon::Ram);
    }
}

void PVPMgr::OnMsgSubHit(const Msg::SubHit& message) {
    if (const auto hit = ReadHit(message)) {
        hit->Apply(Weapon::Crossbow);
        hit->FlashCounterShield();
    }
}

void PVPMgr::OnMsgShotHit(const Msg::SyncShotHit& message) {
    if (const auto hit = ReadHit(message)) {
        hit->Apply(Weapon::Flame);
        hit->Target->BeShoot();
    }
}

void PVPMgr::OnMsgTorpedoHit(const Msg::TorpedoHit& message) {
    const auto hit = ReadHit(message);
    if (!hit) {
        return;
    }
    // A shooter has one bond skill, so at most one of these applies. It needs only the hit, not a
    // kill; the reward for a kill follows in `Apply`.
    if (hit->Triggered(BondSkill::CritDrain)) {
        hit->ReadyCaptain();
    } else if (hit->Triggered(BondSkill::SubReload)) {
        hit->Shooter->SubCdReduce(hit->Shooter->Stats().BondValues().Param2);
    }
    // Ships with a `sub_batch` of 2 are counted under the second torpedo weapon. Both count as
    // torpedoes for the kill reward, which shortens the reload of the batch named in the message.
    hit->Apply(hit->Shooter->Rd->sub_batch() == 2 ? Weapon::Torpedo2 : Weapon::Torpedo1, message.batch());
    hit->Target->BeShoot();
}

void PVPMgr::OnMsgCaptainHit(const Msg::CaptainHit& message) {
    const auto hit = ReadHit(message);
    // The duration is checked before anything is applied, so an impossible one drops the whole
    // hit, its damage included.
    if (!hit || !AreSane({message.effectdur()})) {
        return;
    }
    // For a captain's hit the flag is read as the target's ward, not as the shooter's bond skill.
    ApplyCaptainEffect(*hit->Shooter, *hit->Target, hit->ActiveSkill, message.effectdur());
    if (hit->Damage > 0) {
        hit->FlashCounterShield();
    }
    hit->Apply(Weapon::Captain);
}

void PVPMgr::OnMsgFinalHit(const Msg::FinalHit& message) {
    if (const auto hit = ReadHit(message)) {
        hit->Apply(Weapon::FinalBlast);
    }
}

void PVPMgr::OnMsgPlayerHPs(const Msg::PlayerHPs& message) {
    for (const Msg::CurHP& entry : message.hps()) {
        if (const Ref<ShipControl> ship = NamedShip(entry.playerid())) {
            // A hit result sinks a ship before any list shows it at 0. This one sank while the link was down, or
            // before this client came back into the battle, and the totals of Begin hold that sinking.
            ship->SetCurHP(entry.hp(), false);
            // The server counts the ship as afloat while it is sunk here, so its rebirth was
            // missed and is made up for now.
            if (entry.hp() >= 1 && ship->Die) {
                Reborth(entry.playerid());
            }
        }
    }
}

void PVPMgr::OnMsgReborth(const Msg::Reborth& message) {
    Reborth(message.playerid());
}

// Serves both the server's message and the list of hit points. An unknown id is logged and changes
// nothing.
void PVPMgr::Reborth(int64_t playerId) {
    const Ref<ShipControl> ship = NamedShip(playerId);
    if (!ship) {
        return;
    }
    ship->ReBorth();
    ship->GetNode()->SetActive(true);
    // Only the player's own return brings back the controls; other ships just reappear.
    if (ship->IsOwn()) {
        BattleDisplay::Current().ShowControl();
    }
}
