#pragma once

#include "battle/ai/CaptainTactics.h"
#include "battle/ai/ShipDriver.h"

/// A driver in a battle between players, on the client that holds the AI. It acts by the messages that a player's
/// controls send, and its ship does what it ordered when the server has relayed them.
class BotDriver : public ShipDriver {
protected:
    /// The row of the tuning tables for this bot's score.
    int ScoreBand() const;
    bool FacesLoneHuman() const;
    /// Late in a battle with a lone human, the bots of a team that is about to win give up the speed-up.
    bool HoldsBack() const;

    /// Whether this cycle attacks. The chance is halved while the nearest enemy in sight is far away.
    bool RollsAttack(int actD) const;
    bool RollsSkill(int skilld) const;

    void LockOn(const ShipControl& enemy);
    /// One salvo at the first of `escs` that the guns can reach.
    Task<> IFireMainGuns();
    /// Starts a burst, unless one is running or the enemy is too far away.
    bool TryCrossbow(const Sighting& enemy);

    /// Reports the ship's pose ten times a second, and its quiet time once a second.
    Task<> SyncGame(bool awaitsSnapshots);
    Task<> SyncRestoreHP(bool namesShip);

    Task<> IAttack(float dis);
    Task<> ISubGun(Ref<ShipControl> targetSC);
    Task<> ITorpedo(Ref<ShipControl> targetSC);
    Task<> ISpeedUp();
    void SendBolt(const ShipControl& target) const;

    /// Training has not come to the captain's skill yet.
    static bool IsSkillUntaught();
    void SendCaptainFire(int64_t targetId, Vec3 aim) const;

    /// Carries out a choice of `CaptainTactics`. A skill without a target is aimed at `idleAim`.
    void UseSkill(const SkillUse& use, Vec3 idleAim) const;

    /// How well it aims, from 0 to 1.
    float focus = 1;
    /// The latest burst of its crossbow.
    TaskHandle subC;

private:
    REFLECT(BotDriver, ShipDriver);

    bool CanKeepShooting(const ShipControl& target) const;
    void CapFire(Vec3 aim) const;
    void CapFire(const ShipControl& esc) const;
    void PutMine() const;
};
