#pragma once

#include "rules/HitResolution.h"
#include "server/battle/Battlefield.h"

#include <functional>

namespace Server {

/// Hit points: turns the clients' votes into damage, and sinks, repairs and respawns the ships. The room has checked
/// who may cast each vote.
class Combat {
public:
    Combat(Battlefield& field, std::function<void(Fighter&)> onSunk) : field(field), onSunk(std::move(onSunk)) {}

    void OnVote(const Msg::MainHitVote& vote);
    void OnVote(const Msg::TorpedoHitVote& vote);
    void OnVote(const Msg::SubHitVote& vote);
    void OnVote(const Msg::ShotHitVote& vote);
    void OnVote(const Msg::HornsHitVote& vote);
    void OnVote(const Msg::FinalHitVote& vote);
    void OnVote(const Msg::CaptainHitVote& vote);

    /// Restores a percentage of the maximum and tells the clients.
    void Heal(Fighter& ship, float percent);

    void Step();
    Msg::PlayerHPs AllHitPoints() const;

    /// The battle's own chance, for the rules' draws.
    Rules::Dice Dice() const;

private:
    struct Duel {
        Fighter& Attacker;
        Fighter& Target;
    };

    struct Blow {
        int Damage = 0;
        bool Critical = false;
        bool BondActs = false;
    };

    /// Nothing if the vote is to be dropped.
    std::optional<Duel> DuelOf(PlayerId attacker, PlayerId target) const;

    template <class Result, class Vote>
    void StrikeWithSub(const Vote& vote, ShipType weapon, Result result);
    template <class Result>
    void Announce(const Duel& duel, const Blow& blow, Result result);

    Blow Strike(const Duel& duel, Rules::Hit hit);
    int Modified(const Duel& duel, int damage) const;
    void Wound(const Duel& duel, int damage, int attackerHP);
    void Afflict(const Duel& duel, Msg::CaptainHit& result) const;
    void Sink(const Duel& duel);
    void Respawn(Fighter& ship);
    void Mend(Fighter& ship) const;
    void SetHitPoints(Fighter& ship, int hp);
    Rules::Combatant CombatantOf(const Fighter& ship) const;

    Battlefield& field;
    std::function<void(Fighter&)> onSunk;
};

} // namespace Server
