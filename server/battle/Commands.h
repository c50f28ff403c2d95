#pragma once

#include "server/battle/Combat.h"

namespace Server {

/// What ships are told to do. Each command is noted, given its time and its ids, and relayed to every client, the
/// sender too, who acts only on that copy. The room has checked that the sender drives the ship and that it floats.
class Commands {
public:
    Commands(Battlefield& field, Combat& combat) : field(field), combat(combat) {}

    void Run(Fighter& ship, const Msg::SyncLock& command);
    void Run(Fighter& ship, const Msg::CaptainLock& command);
    void Run(Fighter& ship, Msg::SyncMainFire command);
    void Run(Fighter& ship, Msg::SyncSubFire command);
    void Run(Fighter& ship, Msg::SyncTorpedoFire command);
    void Run(Fighter& ship, Msg::SyncShotFire command);
    void Run(Fighter& ship, Msg::SyncSpeedUp command);
    void Run(Fighter& ship, Msg::CaptainFire command);
    void Run(Fighter& ship, Msg::PutMine command);

    // What the clients saw a skill do.
    void OnReport(const Msg::SyncSkillTreatment& report);
    void OnReport(const Msg::SyncNovaTreatment& report);
    void OnReport(const Msg::SyncSkillBlessing& report);
    void OnReport(const Msg::MineBomb& report);

    /// Sets off the mines whose time is up, for which the clients keep no timer.
    void Step();

    /// The ship that fired that shell; 0 for a shell that no salvo had.
    PlayerId ShooterOf(int shell) const;

private:
    template <class Command>
    void Relay(Command& command);
    void NoteShot(Fighter& ship) const;

    /// Spends a charge of the captain's skill, if the ship has one and is neither sealed nor frozen.
    bool TakeCharge(Fighter& ship, const Config::captains::Record& captain) const;
    /// The shortest recharge that a client may count for that ship.
    double ShortestRecharge(const Fighter& ship, const Config::captains::Record& captain) const;

    /// The caster, if he has that skill and the target is his afloat team mate or himself.
    Fighter* Benefactor(PlayerId caster, PlayerId target, CaptainSkill skill) const;

    /// The shells that one salvo numbered, from its first.
    struct Salvo {
        PlayerId Ship = 0;
        int Shells = 0;
    };

    Battlefield& field;
    Combat& combat;
    std::int64_t lastSalvo = 0;
    int nextShell = 1;
    /// By their first shell.
    std::map<int, Salvo> salvos;
    int lastMine = 0;
    std::map<int, double> mineEnds;
};

} // namespace Server
